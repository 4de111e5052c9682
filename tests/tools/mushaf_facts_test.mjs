// tools/mushaf/mushaf_facts.mjs on small stand-in packages that the test
// writes itself: starts that fall on 80:41 and 80:42 stand at 80:40 in the
// table, and two starts that would meet on one line there are refused.
//   node mushaf_facts_test.mjs TOOL
import { execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

const tool = process.argv[2];
const work = mkdtempSync(join(tmpdir(), "mushaf-facts-"));
let failures = 0;
const check = (ok, what) => {
  if (!ok) {
    console.error(`FAILED: ${what}`);
    ++failures;
  }
};

// A stand-in quran-meta: 54 verses a surah, 42 in surah 80, the last surah
// filling up to 6,236; the ayah ids run on through the surahs. Each list's
// starts are spread evenly; in `mode` "one" the hizb quarter and the sajdah
// nearest to 80:41 begin there and at 80:42, in "two" two pages begin at
// 80:41 and 80:42.
function metaPackage(dir, mode) {
  mkdirSync(join(dir, "dist"), { recursive: true });
  writeFileSync(join(dir, "package.json"), JSON.stringify({ version: "0.0.0-test" }));
  writeFileSync(join(dir, "LICENSE"), "MIT License\n\nCopyright (c) test");
  writeFileSync(join(dir, "dist", "hafs.js"), `
const counts = Array.from({ length: 114 }, (_, i) => (i === 79 ? 42 : 54));
counts[113] = 6236 - counts.slice(0, 113).reduce((a, b) => a + b, 0);
const firsts = [];
let id = 1;
for (const c of counts) { firsts.push(id); id += c; }
export const findSurahAyahByAyahId = (ayah) => {
  let s = 0;
  while (s + 1 < 114 && firsts[s + 1] <= ayah) ++s;
  return [s + 1, ayah - firsts[s] + 1];
};
const idOf = (s, v) => firsts[s - 1] + v - 1;
const spread = (n, special) => {
  const ids = Array.from({ length: n }, (_, k) => 1 + Math.floor((k * 6236) / n));
  const i = ids.findIndex((x) => x >= idOf(80, 41));
  if (special >= 1) ids[i] = idOf(80, 41);
  if (special >= 2) ids[i + 1] = idOf(80, 42);
  return ids;
};
const list = (n, special) => [0, ...spread(n, special), 6237];
export const PageList = list(604, ${mode === "two" ? 2 : 0});
export const HizbQuarterList = list(240, ${mode === "one" ? 1 : 0});
export const JuzList = list(30, 0);
export const ManzilList = list(7, 0);
export const RukuList = list(556, 0);
export const SajdaList = spread(15, 0);
SajdaList[SajdaList.findIndex((x) => x >= idOf(80, 41))] = idOf(80, 42);
export const getSurahMeta = (n) => ({ isMeccan: n !== 2, surahOrder: 115 - n, ayahCount: counts[n - 1] });
`);
}

function jsonPackage(dir) {
  mkdirSync(join(dir, "dist"), { recursive: true });
  writeFileSync(join(dir, "package.json"),
                JSON.stringify({ version: "0.0.0-test", license: "CC-BY-4.0", author: { name: "T" } }));
  const chapters = Array.from({ length: 114 }, (_, i) => ({ id: i + 1, translation: `Arti ${i + 1}` }));
  writeFileSync(join(dir, "dist", "quran_id.json"), JSON.stringify(chapters));
}

const run = (meta, mode) => {
  try {
    return { out: execFileSync("node", [tool, meta, join(work, "json"), mode], { stdio: "pipe" }).toString(), code: 0 };
  } catch (e) {
    return { out: e.stderr.toString(), code: e.status };
  }
};

try {
  jsonPackage(join(work, "json"));
  metaPackage(join(work, "one"), "one");
  const source = run(join(work, "one"), "source");
  check(source.code === 0, `the tool runs: ${source.out.slice(0, 300)}`);
  const table = (name) => (source.out.split(`const VerseRef ${name}[] = {`)[1] || "").split("};")[0];
  check(table("kQuarterTable").includes("{80, 40}"), "a quarter from 80:41 stands at 80:40");
  check(table("kSajdahTable").includes("{80, 40}"), "a sajdah on 80:42 stands at 80:40");
  check(!/\{80, 4[12]\}/.test(source.out), "no entry on 80:41 or 80:42");
  check(source.out.includes('{false, 113, 54, "Arti 2"}'), "the surah facts in the table");
  const list = run(join(work, "one"), "list");
  check(list.code === 0, "the list mode runs");
  check(/^quarter \d+ 80 41$/m.test(list.out), "the list keeps the packages' numbering");
  check(list.out.includes("surah 2 madaniyah 113 54 Arti 2\n"), "the surah facts in the list");

  metaPackage(join(work, "two"), "two");
  const refused = run(join(work, "two"), "source");
  check(refused.code !== 0 && /page entry \d+ \(80:40\) does not come after/.test(refused.out),
        `two pages that would meet on 80:40 are refused: ${refused.out.slice(0, 300)}`);
} finally {
  rmSync(work, { recursive: true, force: true });
}
process.exit(failures === 0 ? 0 : 1);
