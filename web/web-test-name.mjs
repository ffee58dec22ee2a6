// A step of the browser test: a shaped name typed through the page's keyboard. नमस्ते (a
// conjunct and a vowel sign above) with a thumbs-up in a skin tone goes into the menu's name
// field one character at a time, is kept, and shows above the chair in colour. The page fetches
// the Devanagari and emoji fonts only then.

// Devanagari, then the thumb and its skin tone.
export const shapedName = "\u0928\u092e\u0938\u094d\u0924\u0947\u{1F44D}\u{1F3FD}";

function fontsFetched(page) {
  return page.evaluate(() =>
    performance
      .getEntriesByType("resource")
      .map((entry) => new URL(entry.name).pathname)
      .filter((path) => path.startsWith("/fonts/")),
  );
}

// Pixels of the thumb's warm skin in a box of the screenshot (page pixels at device scale 2).
async function skinPixels(page, png, box) {
  return page.evaluate(
    async ({ data, box }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${data}`;
      await image.decode();
      const canvas = document.createElement("canvas");
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0);
      const { data: rgba } = context.getImageData(box.x, box.y, box.width, box.height);
      let count = 0;
      for (let i = 0; i < rgba.length; i += 4) {
        const [r, g, b] = [rgba[i] / 255, rgba[i + 1] / 255, rgba[i + 2] / 255];
        if (r > g + 0.08 && g > b + 0.05 && r > 0.45) ++count;
      }
      return count;
    },
    { data: png.toString("base64"), box },
  );
}

export async function typeShapedName(game, page, screenshotFile, { until, fail }) {
  const early = await fontsFetched(page);
  if (early.length) fail(`fonts fetched before any name needed them: ${early.join(", ")}`);
  // A returning player's menu comes with the app-open ad over it: closed as a player would.
  await until("the name field", 20, () => game.find("NameField"));
  await page.waitForTimeout(1000);
  if (await game.find("AdCloseButton")) {
    await game.tap("AdCloseButton");
    await until("the ad to close", 10, async () => !(await game.find("AdCloseButton")));
    await page.waitForTimeout(500);
  }
  await game.tap("NameField");
  await until("the keyboard for the shaped name", 10, () =>
    page.evaluate(() => document.activeElement?.id === "text-entry"),
  );
  for (let i = 0; i < 16; ++i) await page.keyboard.press("Backspace");
  await page.keyboard.type(shapedName);
  await page.keyboard.press("Enter");
  await until("the shaped name to be kept", 10, async () =>
    (await game.trace()).some((e) => e.ev === "store.str" && e.key === "playerName" && e.value === shapedName),
  );
  const fetched = await until("the name's fonts", 10, async () => {
    const fonts = await fontsFetched(page);
    return fonts.includes("/fonts/devanagari.ttf") && fonts.includes("/fonts/emoji.ttf") && fonts;
  });
  await page.waitForTimeout(500);
  const png = await page.screenshot({ path: screenshotFile });
  // The name tag above the chair: the middle of the phone's screen, a little below the field.
  const skin = await skinPixels(page, png, { x: 200, y: 615, width: 320, height: 85 });
  if (skin < 150) fail(`the name above the chair shows ${skin} pixels of the emoji's skin, not a colour thumb`);
  return { fetched, skin };
}
