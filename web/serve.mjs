// The static server for the browser build: one folder, nothing outside it (symbolic links that
// lead out are refused too), the build's brotli or gzip copies when the browser takes them, an
// ETag on every answer so that an unchanged file revalidates as 304, and a year's caching for
// the content-hashed names. Usage: node web/serve.mjs FOLDER [--host ADDR] [PORT]
// (127.0.0.1 unless told; PORT 0 or absent: any free port)
import { createServer } from "node:http";
import { open, realpath } from "node:fs/promises";
import { networkInterfaces } from "node:os";
import { extname, join, posix, sep } from "node:path";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".svg": "image/svg+xml",
  ".ttf": "font/ttf",
  ".otf": "font/otf",
  ".txt": "text/plain; charset=utf-8",
};
// Served as they are, best first; the build writes NAME.br and NAME.gz beside NAME.
const encodings = [
  { name: "br", suffix: ".br" },
  { name: "gzip", suffix: ".gz" },
];
// swivel.0123456789.wasm and the like never change under their name.
const hashed = /\.[0-9a-f]{10,}\.[a-z0-9]+$/;

class Refusal extends Error {
  constructor(status) {
    super(String(status));
    this.status = status;
  }
}

// The request's path relative to the folder (any "../" is spent at the folder's top); 400 when
// it cannot be read.
function relativePath(url) {
  const raw = url.split(/[?#]/, 1)[0];
  if (!raw.startsWith("/")) throw new Refusal(400);
  let path;
  try {
    path = decodeURIComponent(raw);
  } catch {
    throw new Refusal(400);
  }
  if (path.includes("\0") || path.includes("\\")) throw new Refusal(400);
  if (path.endsWith("/")) path += "index.html";
  return posix.normalize(path).slice(1);
}

function accepted(header) {
  const taken = new Set();
  for (const part of (header ?? "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return taken;
}

// Opens the file if its real location is a regular file inside `root`; undefined otherwise.
async function openInside(root, relative) {
  let real;
  try {
    real = await realpath(join(root, relative));
  } catch {
    return undefined;
  }
  if (!real.startsWith(root + sep)) return undefined;
  const handle = await open(real, "r").catch(() => undefined);
  if (!handle) return undefined;
  const stats = await handle.stat().catch(() => undefined);
  if (!stats?.isFile()) {
    await handle.close();
    return undefined;
  }
  return { handle, stats };
}

async function answer(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, { Allow: "GET, HEAD" }).end();
    return;
  }
  const relative = relativePath(request.url ?? "");
  const taken = accepted(request.headers["accept-encoding"]);
  let file;
  let encoding;
  for (const candidate of encodings) {
    if (!taken.has(candidate.name)) continue;
    file = await openInside(root, relative + candidate.suffix);
    if (file) {
      encoding = candidate.name;
      break;
    }
  }
  file ??= await openInside(root, relative);
  if (!file) throw new Refusal(404);
  try {
    const { handle, stats } = file;
    const tag = `"${stats.size.toString(36)}-${Math.floor(stats.mtimeMs).toString(36)}${encoding ? "-" + encoding : ""}"`;
    const headers = {
      "Content-Type": types[extname(relative)] ?? "application/octet-stream",
      "Cache-Control": hashed.test(relative) ? "public, max-age=31536000, immutable" : "no-cache",
      ETag: tag,
      Vary: "Accept-Encoding",
      "X-Content-Type-Options": "nosniff",
    };
    if (encoding) headers["Content-Encoding"] = encoding;
    const known = (request.headers["if-none-match"] ?? "").split(",").map((t) => t.trim());
    if (known.includes(tag) || known.includes("*")) {
      response.writeHead(304, headers).end();
      return;
    }
    headers["Content-Length"] = stats.size;
    response.writeHead(200, headers);
    if (request.method === "HEAD") {
      response.end();
      return;
    }
    const body = await handle.readFile();
    response.end(body);
  } finally {
    await file.handle.close();
  }
}

// Resolves to the listening server; server.bytesSent() is every byte written to its clients so
// far, headers included, for measuring what a page load transferred.
export async function startServer(folder, port = 0, host = "127.0.0.1") {
  const root = await realpath(folder);
  const sockets = new Set();
  let closedBytes = 0;
  const server = createServer((request, response) => {
    answer(root, request, response).catch((error) => {
      const status = error instanceof Refusal ? error.status : 500;
      if (status === 500) console.error(`serve: ${request.url}: ${error.message}`);
      if (response.headersSent) response.destroy();
      else response.writeHead(status, { "Content-Type": "text/plain; charset=utf-8" }).end(`${status}\n`);
    });
  });
  server.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => {
      closedBytes += socket.bytesWritten;
      sockets.delete(socket);
    });
  });
  server.bytesSent = () => closedBytes + [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);
  // Closes at once, connections kept alive by browsers included.
  server.shut = () =>
    new Promise((done) => {
      server.close(() => done());
      for (const socket of sockets) socket.destroy();
    });
  await new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, done);
  });
  return server;
}

// The addresses a phone on the same network could type, for a server on every interface.
function reachableAddresses(host, port) {
  if (host !== "0.0.0.0" && host !== "::") return [`http://${host}:${port}/`];
  const found = [`http://127.0.0.1:${port}/`];
  for (const list of Object.values(networkInterfaces())) {
    for (const a of list ?? []) {
      if (a.family === "IPv4" && !a.internal) found.push(`http://${a.address}:${port}/`);
    }
  }
  return found;
}

function parseArguments(args) {
  const options = { host: "127.0.0.1", port: 0 };
  const rest = [];
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === "--host") {
      options.host = args[++i];
      if (!options.host) return undefined;
    } else {
      rest.push(args[i]);
    }
  }
  [options.folder, options.port = 0] = rest;
  options.port = Number(options.port);
  if (!options.folder || rest.length > 2 || !Number.isInteger(options.port) || options.port < 0 || options.port > 65535)
    return undefined;
  return options;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const options = parseArguments(process.argv.slice(2));
  if (!options) {
    console.error("usage: node web/serve.mjs FOLDER [--host ADDR] [PORT]");
    process.exit(2);
  }
  const server = await startServer(options.folder, options.port, options.host);
  const port = server.address().port;
  for (const address of reachableAddresses(options.host, port)) console.log(`Swivel is served at ${address}`);
}
