// The browser build's page as the web test drives it: touch through the DevTools protocol, the
// game's own lookups (where a named element is, the pull a careful player would make) and its
// trace, read from the page's memory file system.

export function fail(message) {
  throw new Error(message);
}

export async function until(what, seconds, check) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await check();
    if (value) return value;
    if (Date.now() > end) fail(`gave up after ${seconds} s waiting for ${what}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

export class Game {
  constructor(page, cdp, pullSeconds) {
    this.page = page;
    this.cdp = cdp;
    this.pullSeconds = pullSeconds;
  }

  // Milliseconds from navigation to the first frame of the game, which starts in its consent scene.
  async load(url) {
    await this.page.goto(url, { waitUntil: "commit" });
    return this.firstFrameOf("ConsentScene", 60);
  }

  firstFrameOf(scene, seconds) {
    return until(`the first frame of ${scene}`, seconds, () =>
      this.page.evaluate((name) => {
        if (document.body.dataset.failed) return { failure: document.getElementById("failure-text").textContent };
        return window.Module?.swivelStatus?.firstFrame?.[name];
      }, scene),
    ).then((first) => (first.failure !== undefined ? fail(`the game stopped: ${first.failure}`) : first));
  }

  now() {
    return this.page.evaluate(() => performance.now());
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

  async launches() {
    return (await this.trace()).filter((e) => e.ev === "launch" && e.racer === "player").length;
  }

  frames() {
    return this.page.evaluate(() => Module.swivelStatus.frames);
  }

  // The centre of the named UI element on the page, through the game's own lookup.
  async find(name) {
    const rect = await this.page.evaluate(
      (n) => window.Module?.ccall && Module.swivelStatus ? Module.ccall("swivel_find", "string", ["string"], [n]) : "",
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
    return { from: { x: x1, y: y1 }, to: { x: x2, y: y2 }, seconds: this.pullSeconds };
  }

  async tap(name) {
    const at = await until(`${name} to show`, 20, () => this.find(name));
    await this.page.touchscreen.tap(at.x, at.y);
  }

  // Closes the ad on screen, tapping its close button until it goes (it may not take a tap at
  // once).
  async closeAd() {
    await until("an ad's close button", 30, () => this.find("AdCloseButton"));
    await until("the ad to close", 20, async () => {
      const button = await this.find("AdCloseButton");
      if (!button) return true;
      await this.page.touchscreen.tap(button.x, button.y);
      await this.page.waitForTimeout(500);
      return false;
    });
  }

  async touch(type, point) {
    await this.cdp.send("Input.dispatchTouchEvent", {
      type,
      touchPoints: type === "touchEnd" || type === "touchCancel" ? [] : [{ x: point.x, y: point.y, id: 1 }],
    });
  }

  // One finger pulled in a straight line, in steps of about a frame, then lifted (or, with
  // `ending` "touchCancel", taken away by the system).
  async drag({ from, to, seconds }, { whileHeld, ending = "touchEnd", share = 1 } = {}) {
    const steps = Math.round(seconds * 60);
    await this.touch("touchStart", from);
    for (let i = 1; i <= steps; ++i) {
      const k = (share * i) / steps;
      await this.touch("touchMove", { x: from.x + (to.x - from.x) * k, y: from.y + (to.y - from.y) * k });
      await this.page.waitForTimeout(1000 / 60);
    }
    if (whileHeld) await whileHeld();
    await this.touch(ending, to);
  }

  async savesSettled() {
    return this.page.evaluate(() => {
      const s = Module.swivelStorage;
      return s && !s.saving && !s.again && !s.failing && s.saved > 0;
    });
  }

  // How the canvas looks now, from a screenshot of it: its mean brightness, how many distinct
  // colours it has (coarsely), and its pixels for comparing with a later look.
  async look() {
    const box = await this.page.evaluate(() => {
      const r = document.getElementById("canvas").getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    const png = await this.page.screenshot({ clip: box });
    return this.page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const w = 90;
      const h = 160;
      const canvas = new OffscreenCanvas(w, h);
      const context = canvas.getContext("2d");
      context.drawImage(bitmap, 0, 0, w, h);
      const data = context.getImageData(0, 0, w, h).data;
      let sum = 0;
      const colours = new Set();
      const grey = [];
      for (let i = 0; i < data.length; i += 4) {
        const y = (data[i] + data[i + 1] + data[i + 2]) / 3;
        sum += y;
        grey.push(y);
        colours.add(((data[i] >> 4) << 8) | ((data[i + 1] >> 4) << 4) | (data[i + 2] >> 4));
      }
      return { brightness: sum / grey.length, colours: colours.size, grey };
    }, png.toString("base64"));
  }
}

// Mean difference of brightness between two looks, 0 to 255.
export function difference(a, b) {
  let sum = 0;
  for (let i = 0; i < a.grey.length; ++i) sum += Math.abs(a.grey[i] - b.grey[i]);
  return sum / a.grey.length;
}
