// Lays out the site that is served: the game's files under content-hashed names, the pages, the
// manifest and its icons, the service worker with this build's version and file list, and a
// brotli and a gzip copy of everything that shrinks. Nothing else is in the folder, so it can be
// copied as it is to any static host.
// Usage: node web/pack.mjs BUILD_FOLDER SITE_FOLDER SOURCE_FOLDER [--font FILE]...
// (a --font file, a fallback font, is served under fonts/ and compressed but fetched only when a
// name needs it, so the service worker keeps it once fetched instead of at install)
import { createHash } from "node:crypto";
import { mkdir, readFile, rm, writeFile } from "node:fs/promises";
import { basename, dirname, extname, join } from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

const [buildFolder, site, source, ...rest] = process.argv.slice(2);
if (!buildFolder || !site || !source || rest.length % 2 || rest.some((a, i) => i % 2 === 0 && a !== "--font")) {
  console.error("usage: node web/pack.mjs BUILD_FOLDER SITE_FOLDER SOURCE_FOLDER [--font FILE]...");
  process.exit(2);
}
const fonts = rest.filter((_, i) => i % 2 === 1);
const compressible = new Set([".html", ".js", ".wasm", ".data", ".webmanifest", ".json", ".ttf", ".otf", ".svg"]);

function hashOf(bytes) {
  return createHash("sha256").update(bytes).digest("hex").slice(0, 12);
}

const written = new Map();
function put(name, bytes) {
  written.set(name, bytes);
}

const game = {};
for (const name of ["swivel.js", "swivel.wasm", "swivel.data"]) {
  const bytes = await readFile(join(buildFolder, name));
  const served = name.replace(/\.(\w+)$/, `.${hashOf(bytes)}.$1`);
  game[name] = { url: served, size: bytes.length };
  put(served, bytes);
}
const others = new Map();
for (const [from, name] of [
  ["docs/privacy.html", "privacy.html"],
  ["docs/terms.html", "terms.html"],
  ["web/manifest.webmanifest", "manifest.webmanifest"],
  ["web/icons/icon-192.png", "icon-192.png"],
  ["web/icons/icon-512.png", "icon-512.png"],
]) {
  others.set(name, await readFile(join(source, from)));
}
const page = await readFile(join(source, "web/index.html"), "utf8");
if (!page.includes('"%SWIVEL_BUILD%"')) throw new Error("web/index.html has no build placeholder");
// Any change to what the service worker keeps makes a new version of it.
const version = hashOf(Buffer.concat([Buffer.from(JSON.stringify(game) + page), ...others.values()]));
put("index.html", Buffer.from(page.replace('"%SWIVEL_BUILD%"', JSON.stringify({ version, files: game }))));
for (const [name, bytes] of others) put(name, bytes);
// The icons are the browser's to fetch when it installs the game.
const kept = ["./", ...[...written.keys()].filter((name) => !name.startsWith("icon-"))];
for (const file of fonts) put(`fonts/${basename(file)}`, await readFile(file));
const worker = await readFile(join(source, "web/sw.js"), "utf8");
put(
  "sw.js",
  Buffer.from(worker.replace('"%SWIVEL_VERSION%"', JSON.stringify(version)).replace('"%SWIVEL_FILES%"', JSON.stringify(kept))),
);

await rm(site, { recursive: true, force: true });
await mkdir(site, { recursive: true });
let plain = 0;
let packed = 0;
for (const [name, bytes] of written) {
  await mkdir(dirname(join(site, name)), { recursive: true });
  await writeFile(join(site, name), bytes);
  plain += bytes.length;
  if (!compressible.has(extname(name))) {
    packed += bytes.length;
    continue;
  }
  const br = brotliCompressSync(bytes, {
    params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  });
  const gz = gzipSync(bytes, { level: 9 });
  if (br.length < bytes.length) await writeFile(join(site, name + ".br"), br);
  if (gz.length < bytes.length) await writeFile(join(site, name + ".gz"), gz);
  packed += Math.min(br.length, bytes.length);
}
const mb = (n) => (n / 1024 / 1024).toFixed(2);
console.log(`site ${version} in ${site}: ${mb(plain)} MB, ${mb(packed)} MB with brotli`);
