// Plays the browser build in Debian's chromium as a phone would: a 360x640 touch screen at
// device scale 2. Loads the page, answers the terms with YES, waits through the loading bar,
// taps Play, pulls the chair round the crates until level 1 is won, reloads (a returning player:
// no terms) and checks that level 2 and the gold were kept. Saves screenshots to docs/web-*.png
// and prints the download size, the time to the game's first frame and the frames per second of
// a race.
// Usage: node web/web-test.mjs BUILD_FOLDER DOCS_FOLDER
import { mkdtemp, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { chromium } from "playwright-core";
import { startServer } from "./serve.mjs";
import { typeShapedName } from "./web-test-name.mjs";

const [buildFolder, docsFolder] = process.argv.slice(2);
if (!buildFolder || !docsFolder) {
  console.error("usage: node web/web-test.mjs BUILD_FOLDER DOCS_FOLDER");
  process.exit(2);
}

// The game's reference screen is 720x1280; the phone shows it at half that in CSS pixels.
const phone = { width: 360, height: 640 };
const pullSeconds = 0.4;
const maxLaunches = 20;

function fail(message) {
  throw new Error(message);
}

async function until(what, seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) fail(`gave up after ${seconds} s waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

async function downloadSize() {
  let raw = 0;
  let gzipped = 0;
  for (const file of ["index.html", "swivel.js", "swivel.wasm", "swivel.data"]) {
    const bytes = await readFile(join(buildFolder, file));
    raw += bytes.length;
    gzipped += gzipSync(bytes, { level: 9 }).length;
  }
  return { raw, gzipped };
}

class Game {
  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
  }

  // Milliseconds from navigation to the first frame of the game, which starts in its consent scene.
  async load(url) {
    await this.page.goto(url);
    return this.firstFrameOf("ConsentScene", 60);
  }

  firstFrameOf(scene, seconds) {
    return until(`the first frame of ${scene}`, seconds, () =>
      this.page.evaluate((name) => {
        if (window.Module?.swivelFailure) return { failure: Module.swivelFailure };
        return Module?.swivelStatus?.firstFrame?.[name];
      }, scene),
    ).then((first) => (first.failure ? fail(`the game stopped: ${first.failure}`) : first));
  }

  trace() {
    return this.page.evaluate(() =>
      Module.FS.readFile("/trace.jsonl", { encoding: "utf8" })
        .split("\n")
        .filter((line) => line)
        .map((line) => JSON.parse(line)),
    );
  }

  async lastText(name) {
    const texts = (await this.trace()).filter((e) => e.ev === "text" && e.name === name);
    return texts.length ? texts[texts.length - 1].text : undefined;
  }

  async isActive(name) {
    const changes = (await this.trace()).filter((e) => e.ev === "active" && e.name === name);
    return changes.length > 0 && changes[changes.length - 1].on;
  }

  frames() {
    return this.page.evaluate(() => Module.swivelStatus.frames);
  }

  // The centre of the named UI element on the page, through the game's own lookup.
  async find(name) {
    const rect = await this.page.evaluate(
      (n) => Module.ccall("swivel_find", "string", ["string"], [n]),
      name,
    );
    if (!rect) return undefined;
    const [x, y, w, h] = rect.split(" ").map(Number);
    return { x: x + w / 2, y: y + h / 2 };
  }

  // The pull the game suggests from where the chair rests, or undefined while it slides.
  async suggestedPull() {
    const pull = await this.page.evaluate(() => Module.ccall("swivel_suggest_pull", "string", [], []));
    if (!pull) return undefined;
    const [x1, y1, x2, y2] = pull.split(" ").map(Number);
    return { from: { x: x1, y: y1 }, to: { x: x2, y: y2 }, seconds: pullSeconds };
  }

  async tap(name) {
    const at = await until(`${name} to show`, 20, () => this.find(name));
    await this.page.touchscreen.tap(at.x, at.y);
  }

  async touch(type, point) {
    await this.cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" ? [] : [{ x: point.x, y: point.y, id: 1 }],
    });
  }

  // One finger pulled in a straight line, in steps of about a frame.
  async drag({ from, to, seconds }, whileHeld) {
    const steps = Math.round(seconds * 60);
    await this.touch("touchStart", from);
    for (let i = 1; i <= steps; ++i) {
      const k = i / steps;
      await this.touch("touchMove", { x: from.x + (to.x - from.x) * k, y: from.y + (to.y - from.y) * k });
      await this.page.waitForTimeout(1000 / 60);
    }
    if (whileHeld) await whileHeld();
    await this.touch("touchEnd", to);
  }

  async savesSettled() {
    return this.page.evaluate(() => {
      const s = Module.swivelStorage;
      return s && !s.saving && !s.again && s.saved > 0;
    });
  }
}

const profile = await mkdtemp(join(tmpdir(), "swivel-chromium-"));
const server = await startServer(buildFolder, 0);
const url = `http://127.0.0.1:${server.address().port}/index.html?trace`;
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
let exitCode = 0;
try {
  const page = context.pages()[0] ?? (await context.newPage());
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (m) => m.type() === "error" && problems.push(`console: ${m.text()}`));
  const game = new Game(page, await context.newCDPSession(page));

  const firstFrameMs = await game.load(url);
  // A first run: the terms panel, once its card has grown in, then 3.1 s and the loading bar.
  await until("the terms panel", 20, () => game.find("YesButton"));
  await page.waitForTimeout(800);
  await game.tap("YesButton");
  await game.firstFrameOf("MainScene", 30);
  await until("the play button", 20, () => game.find("PlayButton"));
  await page.waitForTimeout(500);
  await page.screenshot({ path: join(docsFolder, "web-menu.png") });
  // The name goes in through the page's keyboard, as a phone's would type it.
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
    await game.drag(next, launch === 1 ? () => page.screenshot({ path: join(docsFolder, "web-race.png") }) : null);
    await page.waitForTimeout(300);
  }
  end = end || (await until("the race to end", 30, ended));
  const racingFrames = (await game.frames()) - startFrames;
  const racingMs = Date.now() - start;
  if (!end.win) fail("level 1 was lost");
  await until("the win panel", 20, () => game.isActive("WinPanel"));
  await page.waitForTimeout(4000);
  await page.screenshot({ path: join(docsFolder, "web-win.png") });

  const writes = (await game.trace()).filter((e) => e.ev === "store.int");
  const lastWrite = (key) => writes.filter((e) => e.key === key).pop()?.value;
  const gold = lastWrite("gold");
  if (gold === undefined || lastWrite("level") === undefined) fail("winning wrote no level or gold");
  await until("the progress to reach IndexedDB", 20, () => game.savesSettled());

  // A returning player: no terms, and the loading scene 15.1 s after the start.
  await game.load(url);
  if (await game.find("YesButton")) fail("the terms panel showed again after the reload");
  await game.firstFrameOf("MainScene", 60);
  const levelText = await until("the level label", 20, () => game.lastText("LevelLabel"));
  const goldText = await until("the gold label", 20, () => game.lastText("GoldLabel"));
  if (!/\b2\b/.test(levelText)) fail(`after the reload the menu shows "${levelText}", not level 2`);
  if (!goldText.includes(String(gold))) fail(`after the reload the gold shows "${goldText}", not ${gold}`);

  // ---- A shaped name (web-test-name.mjs) ----
  const shaped = await typeShapedName(game, page, join(docsFolder, "web-name.png"), { until, fail });
  console.log(`shaped name above the chair: ${shaped.skin} emoji pixels; fonts fetched: ${shaped.fetched.join(" ")}`);
  // ---- end of the shaped name ----
  if (problems.length) fail(problems.join("\n"));

  const size = await downloadSize();
  const mb = (bytes) => (bytes / 1024 / 1024).toFixed(2);
  console.log(`download: ${mb(size.raw)} MB (${mb(size.gzipped)} MB gzipped)`);
  console.log(`navigation to the game's first frame: ${(firstFrameMs / 1000).toFixed(2)} s`);
  console.log(`frames per second while racing: ${((racingFrames * 1000) / racingMs).toFixed(1)}`);
  console.log(`after the reload: "${levelText}", gold "${goldText}"`);
  console.log("1 passed, 0 failed");
} catch (error) {
  console.error(`web test: ${error.message}`);
  if (problems.length) console.error(problems.join("\n"));
  console.log("0 passed, 1 failed");
  exitCode = 1;
} finally {
  await context.close();
  server.close();
  await rm(profile, { recursive: true, force: true });
}
process.exit(exitCode);
