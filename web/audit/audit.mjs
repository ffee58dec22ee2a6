// Runs Lighthouse (mobile, its simulated slow link) over the served browser build in Debian's
// chromium and prints each category's score and each performance metric beside its target.
// Usage: node web/audit/audit.mjs SITE_FOLDER [REPORT.json]
import { writeFile } from "node:fs/promises";
import lighthouse from "lighthouse";
import * as chromeLauncher from "chrome-launcher";
import { startServer } from "../serve.mjs";

const [site, report] = process.argv.slice(2);
if (!site) {
  console.error("usage: node web/audit/audit.mjs SITE_FOLDER [REPORT.json]");
  process.exit(2);
}
const targets = { performance: 0.9, accessibility: 0.9, "best-practices": 1.0 };
const metrics = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift", "speed-index"];

const server = await startServer(site, 0);
const flags = ["--headless=new", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
  "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
if (process.getuid?.() === 0) flags.push("--no-sandbox");
const chrome = await chromeLauncher.launch({ chromePath: process.env.CHROMIUM ?? "/usr/bin/chromium", chromeFlags: flags });
let failed = false;
try {
  const result = await lighthouse(`http://127.0.0.1:${server.address().port}/`, {
    port: chrome.port,
    output: "json",
    onlyCategories: Object.keys(targets),
    logLevel: "error",
  });
  const lhr = result.lhr;
  if (report) await writeFile(report, result.report);
  for (const [name, target] of Object.entries(targets)) {
    const score = lhr.categories[name].score;
    const ok = score !== null && score >= target;
    failed ||= !ok;
    console.log(`${name}: ${score ?? "unscored"}   (target >= ${target})${ok ? "" : "   MISSED"}`);
  }
  for (const id of metrics) {
    const audit = lhr.audits[id];
    console.log(`  ${audit.title}: ${audit.displayValue ?? "-"}, score ${audit.score ?? "unscored"}`);
  }
  for (const id of ["total-byte-weight", "bootup-time", "mainthread-work-breakdown"]) {
    const audit = lhr.audits[id];
    if (audit) console.log(`  ${audit.title}: ${audit.displayValue ?? "-"}`);
  }
  for (const category of ["accessibility", "best-practices"]) {
    for (const ref of lhr.categories[category].auditRefs) {
      const audit = lhr.audits[ref.id];
      if (ref.weight > 0 && audit.score !== null && audit.score < 1) console.log(`  ${category} finding: ${audit.title}`);
    }
  }
  for (const warning of lhr.runWarnings) console.log(`  warning: ${warning}`);
} finally {
  await chrome.kill();
  await server.shut();
}
process.exit(failed ? 1 : 0);
