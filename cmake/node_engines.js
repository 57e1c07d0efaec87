// Whether a Node.js of the given version runs every package a lock holds, by
// the range each declares in engines.node, read by semver in whatever form it
// is written (">=18", ">= 18.6.0", "^18.19.0 || >=20.5.0"). The web tests'
// configure runs it on their lock once npm ci has installed semver beside them.
//
// node node_engines.js <semver's folder> <package-lock.json> <version>
// When one is not met: the oldest version that meets every range (nothing, if
// no one version does) on standard output, the first packages it misses, with
// their ranges, on standard error, and status 1.
"use strict";

const fs = require("fs");

const [semverFolder, lockFile, version] = process.argv.slice(2);
const semver = require(semverFolder);
const ranges = Object.entries(JSON.parse(fs.readFileSync(lockFile, "utf8")).packages)
    .filter(([, entry]) => entry.engines && typeof entry.engines.node === "string")
    .map(([name, entry]) => ({ name: name || "the project", range: new semver.Range(entry.engines.node) }));
const missed = ranges.filter(({ range }) => !range.test(version));
if (missed.length > 0) {
    // The oldest version in every range is where one of their comparator
    // sets begins (each set an interval, each range a union of them).
    const starts = ranges.flatMap(({ range }) => range.set.map((set) => semver.minVersion(set.map(String).join(" "))))
        .filter(Boolean).sort(semver.compare);
    const meetsAll = starts.find((candidate) => ranges.every(({ range }) => range.test(candidate)));
    console.log(meetsAll ? meetsAll.version : "");
    const named = missed.map(({ name, range }) => `${name.replace(/^.*node_modules\//, "")} ${range.raw}`);
    const more = named.length > 3 ? ` and ${named.length - 3} more` : "";
    console.error(`${named.slice(0, 3).join(", ")}${more}`);
    process.exitCode = 1;
}
