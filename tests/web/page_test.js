// Opens the web release in Debian's Chromium, from disk and from a local web
// server, and checks what a visitor gets: the program's output block, once
// the solutions are shown (by a link to them, or by their control), holds
// exactly the sweep the tests derive as it is displayed; the status line is
// out of the way once the page is ready; its title and languages are right;
// and it wrote nothing to the console, opened no dialog and asked for nothing
// but its own files.
//
// node page_test.js <chromium> <site folder> <expected-sweep program>
"use strict";

const childProcess = require("child_process");
const path = require("path");
const { launch, serve, visit, runChecks, expect } = require("./browser");

const [chromium, site, expectedProgram] = process.argv.slice(2);
const version = path.basename(site).replace(/^river-crossing-(.*)-web$/, "$1");

async function checkVisit(browser, url, byLink) {
    const expected = childProcess.execFileSync(process.execPath, [expectedProgram], { encoding: "latin1" });
    expect(expected.split("\n").length - 1 === 252, "the expected sweep is not 252 lines");
    const shown = await visit(browser, byLink ? `${url}#solutions` : url);
    try {
        const page = shown.page;
        const output = page.locator("#output");
        if (!byLink) {
            expect(!(await output.isVisible()), "the output block is in sight before the solutions are asked for");
            await page.getByRole("button", { name: "Show the solutions", exact: true }).click();
        }
        expect(await output.evaluate((block) => block.tagName) === "PRE", "the output block is not a <pre>");
        expect(await output.isVisible(), "the output block is not displayed");
        const displayed = await output.innerText();
        if (displayed !== expected) {
            let at = 0;
            while (at < displayed.length && displayed[at] === expected[at]) {
                at += 1;
            }
            throw new Error(`the output block displays ${displayed.split("\n").length - 1} lines, not the sweep; ` +
                `first difference at character ${at}: ${JSON.stringify(displayed.slice(at, at + 40))}`);
        }
        const status = await page.getByRole("status").innerText();
        expect(status === "", `the status is ${JSON.stringify(status)} once the page is ready`);
        const title = await page.title();
        expect(title === `river-crossing ${version}: missionaries and cannibals`, `the title is ${JSON.stringify(title)}`);
        expect(await page.locator("html").getAttribute("lang") === "en", "the page's language is not en");
        const persian = await page.locator("[lang=fa-Latn]").allInnerTexts();
        expect(persian.length > 0 && persian.every((text) => text.replace(/\s+/g, " ") === "tamam harekathay momken"),
            `the transliterated words carry no lang: ${JSON.stringify(persian)}`);
        expect(shown.problems.length === 0, shown.problems.join("\n"));
    } finally {
        await shown.close();
    }
}

async function main() {
    const browser = await launch(chromium);
    const server = await serve(site);
    try {
        await runChecks([[`file://${path.resolve(site, "index.html")}`, true], [server.url, false]].map(([url, byLink]) =>
            [`${url}${byLink ? "#solutions" : ", Show the solutions"}: the sweep, exactly, displayed; ready; ` +
                "a quiet console; no other file", () => checkVisit(browser, url, byLink)]));
    } finally {
        server.close();
        await browser.close();
    }
}

main().catch((error) => {
    console.log(error.stack);
    process.exitCode = 1;
});
