// Plays the browser build in Debian's chromium as a phone would: a 360x640 touch screen at
// device scale 2. The first load goes over a slow mobile link (1.6 Mbit/s, 150 ms, CPU 4x
// slower); then the terms are answered, a pull is cancelled by the system (nothing launches),
// the WebGL context is lost and given back mid-race (the race waits and is drawn again), level 1
// is won, the page reloads (a returning player: no terms, level 2 and the gold kept), a save
// meets a full storage (said once, retried, landed), the network is cut and the page starts
// from its service worker, a new build is played on the next load, the context is lost for
// good (the message and its reload button), the phone is turned sideways (the card), a site
// without its data file shows the error screen, and a malformed address is refused. Prints the
// figures beside their targets; screenshots go to SHOTS_FOLDER/web-*.png.
// Usage: node web/web-test.mjs SITE_FOLDER SHOTS_FOLDER
import { cp, mkdir, mkdtemp, readFile, readdir, rm, writeFile } from "node:fs/promises";
import { connect } from "node:net";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { startServer } from "./serve.mjs";
import { typeShapedName } from "./web-test-name.mjs";
import { Game, difference, fail, until } from "./test/game-page.mjs";

const [site, shots] = process.argv.slice(2);
if (!site || !shots) {
  console.error("usage: node web/web-test.mjs SITE_FOLDER SHOTS_FOLDER");
  process.exit(2);
}
await mkdir(shots, { recursive: true });

// The game's reference screen is 720x1280; the phone shows it at half that in CSS pixels.
const phone = { width: 360, height: 640 };
const maxLaunches = 20;
const slowLink = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const figures = [];
function figure(name, value, target) {
  figures.push({ name, value, target });
}
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;
const seconds = (ms) => `${(ms / 1000).toFixed(2)} s`;

// One raw request, as a client that is not a browser may send it.
function rawStatus(port, path) {
  return new Promise((done, fail) => {
    const socket = connect(port, "127.0.0.1");
    let text = "";
    socket.on("data", (chunk) => (text += chunk));
    socket.on("end", () => done(Number(text.split(" ", 2)[1])));
    socket.on("error", fail);
    socket.write(`GET ${path} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n`);
  });
}

const profile = await mkdtemp(join(tmpdir(), "swivel-chromium-"));
let server = await startServer(site, 0);
const port = server.address().port;
const origin = `http://127.0.0.1:${port}`;
const url = `${origin}/index.html?trace`;
const args = [
  "--headless=new",
  "--use-gl=angle",
  "--use-angle=swiftshader",
  "--enable-unsafe-swiftshader",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  "--no-first-run",
];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const context = await chromium.launchPersistentContext(profile, {
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  headless: false,
  args,
  viewport: phone,
  deviceScaleFactor: 2,
  hasTouch: true,
  isMobile: true,
});
const problems = [];
const warnings = [];
let exitCode = 0;
// A copy of the site standing for the next build.
let newer;
try {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (m) => {
    if (m.type() === "error") problems.push(`console: ${m.text()}`);
    if (m.type() === "warning") warnings.push(m.text());
  });
  const cdp = await context.newCDPSession(page);
  const game = new Game(page, cdp, 0.4);

  // A first visit over the slow link: our loading screen, the game's first frame, the terms.
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", slowLink);
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  let sent = server.bytesSent();
  await page.goto(url, { waitUntil: "commit" });
  await until("the loading bar at 40%", 60, () =>
    page.evaluate(() => Number(document.querySelector("[role=progressbar]")?.getAttribute("aria-valuenow")) >= 40),
  );
  await page.screenshot({ path: join(shots, "web-loading.png") });
  const firstFrameMs = await game.firstFrameOf("ConsentScene", 60);
  await until("the terms' YES button", 60, () => game.find("YesButton"));
  const termsMs = await game.now();
  const paintMs = await page.evaluate(
    () => performance.getEntriesByName("first-contentful-paint")[0]?.startTime ?? Infinity,
  );
  await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
  await cdp.send("Network.emulateNetworkConditions", { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await until("the service worker to take the page", 30, () =>
    page.evaluate(() => Boolean(navigator.serviceWorker.controller)),
  );
  const firstLoadBytes = server.bytesSent() - sent;
  figure("slow link: the page's loading screen drawn", seconds(paintMs), "<= 1 s");
  figure("slow link: the game's first frame", seconds(firstFrameMs), "<= 10 s");
  figure("slow link: the terms' YES button tappable", seconds(termsMs), "printed");
  const times = await page.evaluate(() => Module.swivelLoadTimes);
  figure("slow link: where the time went", Object.entries(times).map(([k, v]) => `${k} ${seconds(v)}`).join(", "), "printed");
  figure("first load: bytes sent (service worker's copies included)", kb(firstLoadBytes), "<= 1536 KB");
  if (firstLoadBytes > 1.5 * 1024 * 1024) fail(`the first load sent ${kb(firstLoadBytes)}`);

  // The terms, the menu, the name typed through the page's keyboard, Play.
  await page.waitForTimeout(800);
  await game.tap("YesButton");
  await game.firstFrameOf("MainScene", 30);
  await until("the play button", 20, () => game.find("PlayButton"));
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(shots, "web-menu.png") });
  await game.tap("NameField");
  await until("the keyboard", 10, () => page.evaluate(() => document.activeElement?.id === "text-entry"));
  await page.keyboard.type("Ana");
  await page.keyboard.press("Enter");
  await until("the typed name to be kept", 10, async () =>
    (await game.trace()).some((e) => e.ev === "store.str" && e.key === "playerName" && e.value === "Ana"),
  );
  await game.tap("PlayButton");
  // Browsers hold sound back until a touch; the taps so far must have started it.
  await until("the sound to start", 10, () => page.evaluate(() => Module.swivelAudio === "running"));

  // The system takes the finger halfway through the first pull: nothing launches.
  const atRest = () => until("the chair to come to rest", 30, () => game.suggestedPull());
  const cancelled = await atRest();
  await game.drag(cancelled, { ending: "touchCancel", share: 0.6 });
  await page.waitForTimeout(1000);
  if ((await game.launches()) !== 0) fail("a pull the system cancelled launched the chair");
  const after = await game.suggestedPull();
  if (!after || Math.hypot(after.from.x - cancelled.from.x, after.from.y - cancelled.from.y) > 1)
    fail("the chair moved after a cancelled pull");

  // The picture is lost mid-race: no frame runs meanwhile (no background, no app-open ad), and
  // once the browser gives it back the race is drawn again where it was.
  const before = await game.look();
  const appStates = async () => (await game.trace()).filter((e) => JSON.stringify(e).includes('"app_state"')).length;
  const statesBefore = await appStates();
  await page.evaluate(() => {
    Module.swivelLoseContext = Module.canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
    Module.swivelLoseContext.loseContext();
  });
  await page.waitForTimeout(200);
  const framesLost = await game.frames();
  await page.waitForTimeout(1000);
  if ((await game.frames()) !== framesLost) fail("frames went on while the WebGL context was lost");
  await page.evaluate(() => Module.swivelLoseContext.restoreContext());
  await until("frames after the restore", 10, async () => (await game.frames()) > framesLost + 10);
  await page.waitForTimeout(300);
  const restored = await game.look();
  if (restored.brightness < 40 || restored.colours < 30)
    fail(`after the restore the canvas is blank (brightness ${restored.brightness.toFixed(0)}, ${restored.colours} colours)`);
  const change = difference(before, restored);
  if (change > 12) fail(`after the restore the race looks different (mean change ${change.toFixed(1)})`);
  if ((await appStates()) !== statesBefore) fail("losing the picture paused the application");

  // Each pull is the one the game suggests from where the chair has come to rest: the level's
  // crates need aiming, and a page's timing is not exact enough for pulls written out in advance.
  const ended = async () => (await game.trace()).find((e) => e.ev === "end");
  const startFrames = await game.frames();
  const start = Date.now();
  let end;
  for (let launch = 1; launch <= maxLaunches && !end; ++launch) {
    const next = await until("the chair to come to rest", 30, async () => (await ended()) || (await game.suggestedPull()));
    if (next.ev) {
      end = next;
      break;
    }
    const whileHeld = launch === 1 ? () => page.screenshot({ path: join(shots, "web-race.png") }) : null;
    await game.drag(next, { whileHeld });
    await page.waitForTimeout(300);
  }
  end = end || (await until("the race to end", 30, ended));
  const racingFrames = (await game.frames()) - startFrames;
  const racingMs = Date.now() - start;
  if (!end.win) fail("level 1 was lost");
  figure("frames per second while racing", ((racingFrames * 1000) / racingMs).toFixed(1), "60");
  await until("the win panel", 20, () => game.isActive("WinPanel"));
  await page.waitForTimeout(4000);
  await page.screenshot({ path: join(shots, "web-win.png") });
  const writes = (await game.trace()).filter((e) => e.ev === "store.int");
  const lastWrite = (key) => writes.filter((e) => e.key === key).pop()?.value;
  const gold = lastWrite("gold");
  if (gold === undefined || lastWrite("level") === undefined) fail("winning wrote no level or gold");
  await until("the progress to reach IndexedDB", 20, () => game.savesSettled());

  // A returning player, nothing changed on the server: little more than revalidations.
  const expectProgress = async (when) => {
    if (await game.find("YesButton")) fail(`the terms panel showed again ${when}`);
    await game.firstFrameOf("MainScene", 60);
    const levelText = await until("the level label", 20, () => game.lastText("LevelLabel"));
    const goldText = await until("the gold label", 20, () => game.lastText("GoldLabel"));
    if (!/\b2\b/.test(levelText)) fail(`${when} the menu shows "${levelText}", not level 2`);
    if (!goldText.includes(String(gold))) fail(`${when} the gold shows "${goldText}", not ${gold}`);
  };
  sent = server.bytesSent();
  await game.load(url);
  await expectProgress("after the reload");
  const reloadBytes = server.bytesSent() - sent;
  figure("reload with nothing changed: bytes sent", kb(reloadBytes), "<= 50 KB");
  if (reloadBytes > 50 * 1024) fail(`the reload sent ${kb(reloadBytes)}`);

  // The browser's storage full (IndexedDB refusing every write as over its quota, since this
  // chromium ignores a quota set through DevTools): the page says so once, the game retries,
  // and the save lands once there is room again.
  // A returning player's start brings the app-open ad; it is closed first.
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    window.swivelStorageFull = true;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.swivelStorageFull) throw new DOMException("the quota is used up", "QuotaExceededError");
      return put.apply(this, args);
    };
  });
  await game.closeAd();
  await page.waitForTimeout(500);
  await game.tap("NameField");
  await until("the keyboard", 10, () => page.evaluate(() => document.activeElement?.id === "text-entry"));
  await page.keyboard.type("Lu");
  await page.keyboard.press("Enter");
  const renamed = await until("the new name to be kept", 10, async () =>
    (await game.trace()).filter((e) => e.ev === "store.str" && e.key === "playerName" && e.value !== "Ana").pop()?.value,
  );
  const noteShown = () => page.evaluate(() => !document.getElementById("save-note").hidden && document.getElementById("save-note").textContent);
  const failing = await until("the page to say saving fails", 10, noteShown);
  await until("two failed saves", 10, () => page.evaluate(() => Module.swivelStorage.failed >= 2));
  await page.screenshot({ path: join(shots, "web-save-failing.png") });
  const said = warnings.filter((w) => w.includes("cannot save progress")).length;
  if (said !== 1) fail(`a failing save was said ${said} times on the console, not once`);
  await page.evaluate(() => (window.swivelStorageFull = false));
  await until("the save to land", 10, () => game.savesSettled());
  const recovered = await until("the page to say it saves again", 5, noteShown);
  figure("storage full", `"${failing}" then "${recovered}"`, "said once, retried");

  // The network gone: the service worker starts the game, and the save is there.
  await server.shut();
  await game.load(url);
  await expectProgress("offline");
  // What the page loaded from IndexedDB: the saves' files, where SQLite keeps text as it is.
  const kept = await page.evaluate((name) => {
    const folder = "/swivel/";
    return Module.FS.readdir(folder).some((file) => {
      const path = folder + file;
      return Module.FS.isFile(Module.FS.stat(path).mode) && new TextDecoder().decode(Module.FS.readFile(path)).includes(name);
    });
  }, renamed);
  if (!kept) fail(`offline the name "${renamed}", typed while the storage was full, is not in the save`);
  figure("offline reload", "starts, level 2 and the gold kept", "starts with the save");

  // A new build on the server: the next load plays it, and once its service worker has taken
  // over, only its files are kept.
  newer = await mkdtemp(join(tmpdir(), "swivel-newer-site-"));
  await cp(site, newer, { recursive: true });
  const oldVersion = await page.evaluate(() => Module.swivelBuild);
  for (const name of ["index.html", "sw.js"]) {
    const text = await readFile(join(newer, name), "utf8");
    await writeFile(join(newer, name), text.replaceAll(`"${oldVersion}"`, `"${oldVersion}-next"`));
    await rm(join(newer, name + ".br"));
    await rm(join(newer, name + ".gz"));
  }
  server = await startServer(newer, port);
  await game.load(url);
  if ((await page.evaluate(() => Module.swivelBuild)) !== `${oldVersion}-next`) fail("the load after a new build still played the old one");
  await until("only the new build's files to be kept", 30, async () =>
    (await page.evaluate(() => caches.keys())).join() === `swivel-${oldVersion}-next`,
  );
  figure("a new build on the server", "played on the next load; the old one's cache gone", "next load, never mixed");

  // ---- A shaped name (web-test-name.mjs) ----
  const shaped = await typeShapedName(game, page, join(shots, "web-name.png"), { until, fail });
  console.log(`shaped name above the chair: ${shaped.skin} emoji pixels; fonts fetched: ${shaped.fetched.join(" ")}`);
  // ---- end of the shaped name ----

  // The picture lost for good: the message, and its reload button plays on with the save.
  await page.evaluate(() => Module.canvas.getContext("webgl2").getExtension("WEBGL_lose_context").loseContext());
  await until("the lost-picture message", 10, () => page.evaluate(() => !document.getElementById("context-lost").hidden));
  await page.screenshot({ path: join(shots, "web-context-lost.png") });
  await page.click("#context-lost button");
  await game.firstFrameOf("ConsentScene", 60);
  await expectProgress("after the lost picture's reload");
  await game.closeAd();

  // Sideways: the card over the letterboxed game, gone once upright again.
  const cardShown = () => page.evaluate(() => getComputedStyle(document.getElementById("upright")).display !== "none");
  await page.setViewportSize({ width: phone.height, height: phone.width });
  await until("the turn-upright card", 5, cardShown);
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(shots, "web-landscape.png") });
  await page.setViewportSize(phone);
  await until("the card to go", 5, async () => !(await cardShown()));

  // A site whose data file is missing, on another origin (no service worker there): the error
  // screen, with its reload button, names what failed.
  const broken = await mkdtemp(join(tmpdir(), "swivel-broken-site-"));
  await cp(site, broken, { recursive: true });
  for (const file of await readdir(broken)) if (/^swivel\..*\.data/.test(file)) await rm(join(broken, file));
  const brokenServer = await startServer(broken, 0);
  const earlier = problems.length;
  try {
    await page.goto(`http://127.0.0.1:${brokenServer.address().port}/`, { waitUntil: "commit" });
    const said = await until("the error screen", 20, () =>
      page.evaluate(() => !document.getElementById("failure").hidden && document.getElementById("failure-text").textContent),
    );
    if (!said.includes("swivel.data") || !(await page.isVisible("#failure button"))) fail(`the error screen says "${said}"`);
    figure("a missing data file", `"${said}", with Reload`, "an error screen");
    // The browser's own line about the 404 is expected here; nothing else is.
    const others = problems.splice(earlier).filter((p) => !p.includes("404"));
    problems.push(...others);
  } finally {
    await brokenServer.shut();
    await rm(broken, { recursive: true, force: true });
  }

  // A path that cannot be decoded is refused, and the server goes on.
  const malformed = await rawStatus(port, "/%E0%A4%A");
  const fine = await rawStatus(port, "/index.html");
  if (malformed !== 400 || fine !== 200) fail(`a malformed path answered ${malformed}, then the page ${fine}`);
  figure("malformed path, then the page", `${malformed}, then ${fine}`, "400, then 200");
  if (problems.length) fail(problems.join("\n"));

  for (const { name, value, target } of figures) console.log(`${name}: ${value}   (target ${target})`);
  console.log("1 passed, 0 failed");
} catch (error) {
  console.error(`web test: ${error.message}`);
  await context.pages()[0]?.screenshot({ path: join(shots, "web-failure.png") }).catch(() => {});
  console.error(`  the page as it was: ${join(shots, "web-failure.png")}`);
  for (const { name, value, target } of figures) console.error(`  so far: ${name}: ${value}   (target ${target})`);
  if (problems.length) console.error(problems.join("\n"));
  console.log("0 passed, 1 failed");
  exitCode = 1;
} finally {
  await context.close();
  await server.shut();
  await rm(profile, { recursive: true, force: true });
  if (newer) await rm(newer, { recursive: true, force: true });
}
process.exit(exitCode);
