// The static server against what a browser, a careless link or a hostile client may send.
// Run: node --test web/serve.test.mjs
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdir, mkdtemp, rm, symlink, writeFile } from "node:fs/promises";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { brotliCompressSync, gzipSync } from "node:zlib";
import { startServer } from "./serve.mjs";

const page = "<!doctype html><title>t</title>" + "x".repeat(500);
const wasm = Buffer.alloc(4096, 7);
let place;
let server;
let port;

before(async () => {
  place = await mkdtemp(join(tmpdir(), "swivel-serve-"));
  const site = join(place, "site");
  await mkdir(join(site, "sub"), { recursive: true });
  await writeFile(join(site, "index.html"), page);
  await writeFile(join(site, "index.html.br"), brotliCompressSync(page));
  await writeFile(join(site, "index.html.gz"), gzipSync(page));
  await writeFile(join(site, "swivel.0123456789ab.wasm"), wasm);
  await writeFile(join(site, "sub", "note.txt"), "inside\n");
  await writeFile(join(place, "secret.txt"), "outside\n");
  await symlink("/etc", join(site, "etclink"));
  await symlink(join(place, "secret.txt"), join(site, "secret.txt"));
  await symlink(join(site, "sub", "note.txt"), join(site, "note-link.txt"));
  server = await startServer(site, 0);
  port = server.address().port;
});

after(async () => {
  await server.shut();
  await rm(place, { recursive: true, force: true });
});

// One raw request line, as a client that is not a browser may write it.
function raw(line, headers = {}) {
  return new Promise((done, fail) => {
    const socket = connect(port, "127.0.0.1");
    let text = "";
    socket.on("data", (chunk) => (text += chunk.toString("latin1")));
    socket.on("end", () => done({ status: Number(text.split(" ", 2)[1]), text }));
    socket.on("error", fail);
    const lines = [line, "Host: 127.0.0.1", "Connection: close"];
    for (const [name, value] of Object.entries(headers)) lines.push(`${name}: ${value}`);
    socket.write(lines.join("\r\n") + "\r\n\r\n");
  });
}

function get(path, headers = {}) {
  return fetch(`http://127.0.0.1:${port}${path}`, { headers, redirect: "manual" });
}

test("every refused path answers its status, and the server goes on serving", async () => {
  const cases = [
    ["GET /%E0%A4%A HTTP/1.1", 400],
    ["GET /%ZZ HTTP/1.1", 400],
    ["GET /a%00b HTTP/1.1", 400],
    ["GET /..%5c..%5cetc%5cpasswd HTTP/1.1", 400],
    ["GET nothing HTTP/1.1", 400],
    ["GET /etclink/passwd HTTP/1.1", 404],
    ["GET /secret.txt HTTP/1.1", 404],
    ["GET /../../../../etc/passwd HTTP/1.1", 404],
    ["GET /%2e%2e/%2e%2e/%2e%2e/etc/passwd HTTP/1.1", 404],
    ["GET /sub HTTP/1.1", 404],
    ["GET /missing.js HTTP/1.1", 404],
    ["POST /index.html HTTP/1.1", 405],
    ["DELETE /index.html HTTP/1.1", 405],
  ];
  for (const [line, status] of cases) {
    const reply = await raw(line);
    assert.equal(reply.status, status, line);
    assert.ok(!reply.text.includes("root:"), `${line} leaked a file from outside`);
    assert.equal((await get("/sub/note.txt")).status, 200, `the server stopped after ${line}`);
  }
});

test("links that stay inside the folder are followed", async () => {
  const reply = await get("/note-link.txt");
  assert.equal(reply.status, 200);
  assert.equal(await reply.text(), "inside\n");
});

test("the compressed copy goes to a browser that takes it, the plain file to one that does not", async () => {
  const cases = [
    ["br, gzip", "br"],
    ["gzip, deflate, br;q=0", "gzip"],
    ["gzip;q=0.5", "gzip"],
    ["identity", null],
    ["", null],
  ];
  for (const [accept, encoding] of cases) {
    // A raw request, so that nothing on the way decodes the body.
    const reply = await raw("GET /index.html HTTP/1.1", accept ? { "Accept-Encoding": accept } : {});
    assert.equal(reply.status, 200, accept);
    const header = /\r\ncontent-encoding: (\S+)/i.exec(reply.text)?.[1] ?? null;
    assert.equal(header, encoding, accept);
    assert.match(reply.text, /\r\nvary: Accept-Encoding/i);
  }
  const decoded = await get("/index.html", { "Accept-Encoding": "br" });
  assert.equal(await decoded.text(), page);
});

test("an unchanged file revalidates as 304, per encoding", async () => {
  for (const accept of ["br", "gzip", "identity"]) {
    const first = await get("/index.html", { "Accept-Encoding": accept });
    const tag = first.headers.get("etag");
    assert.ok(tag, accept);
    const again = await get("/index.html", { "Accept-Encoding": accept, "If-None-Match": tag });
    assert.equal(again.status, 304, accept);
    assert.equal((await again.arrayBuffer()).byteLength, 0);
    const stale = await get("/index.html", { "Accept-Encoding": accept, "If-None-Match": '"other"' });
    assert.equal(stale.status, 200, accept);
  }
  const plain = await get("/index.html", { "Accept-Encoding": "identity" });
  const packed = await get("/index.html", { "Accept-Encoding": "br" });
  assert.notEqual(plain.headers.get("etag"), packed.headers.get("etag"));
});

test("hashed names are cached for a year, the rest revalidated every time", async () => {
  const hashed = await get("/swivel.0123456789ab.wasm");
  assert.equal(hashed.headers.get("cache-control"), "public, max-age=31536000, immutable");
  assert.equal(hashed.headers.get("content-type"), "application/wasm");
  assert.deepEqual(Buffer.from(await hashed.arrayBuffer()), wasm);
  const index = await get("/");
  assert.equal(index.headers.get("cache-control"), "no-cache");
  assert.equal(index.headers.get("content-type"), "text/html; charset=utf-8");
});

test("HEAD answers the headers without the body", async () => {
  const reply = await raw("HEAD /swivel.0123456789ab.wasm HTTP/1.1");
  assert.equal(reply.status, 200);
  assert.match(reply.text, /\r\ncontent-length: 4096\r\n/i);
  assert.ok(reply.text.endsWith("\r\n\r\n"));
});

test("bytes sent count what went out", async () => {
  const before = server.bytesSent();
  await (await get("/swivel.0123456789ab.wasm")).arrayBuffer();
  assert.ok(server.bytesSent() - before >= wasm.length);
});
