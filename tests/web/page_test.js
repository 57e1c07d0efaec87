// Opens the web release in headless Chromium, from disk and from a local web
// server, and checks what a visitor gets: the page's output block holds
// exactly the sweep the tests derive, the page says the program has
// finished, nothing was written to the browser's console, and the page asked
// for nothing over the network.
//
// node page_test.js <chromium> <site folder> <expected-sweep program>
"use strict";

const childProcess = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const [chromium, site, expectedProgram] = process.argv.slice(2);
const finished = "The program has finished.";

// The text of the element with the given id in a serialised page.
function elementText(dom, id) {
    const match = new RegExp(`<([a-z]+) id="${id}"[^>]*>([\\s\\S]*?)</\\1>`).exec(dom);
    if (!match) {
        return null;
    }
    const entities = { "&lt;": "<", "&gt;": ">", "&amp;": "&", "&quot;": '"', "&#39;": "'" };
    return match[2].replace(/&(lt|gt|amp|quot|#39);/g, (entity) => entities[entity]);
}

// Runs Chromium on `url` until the page is done; resolves to the page as it
// then stands, what the console printed and the requests the page made.
function openInChromium(url) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "river-crossing-chromium-"));
    const netLog = path.join(profile, "net-log.json");
    const args = [
        "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        `--user-data-dir=${profile}`, "--enable-logging=stderr", "--v=0",
        `--log-net-log=${netLog}`, "--virtual-time-budget=10000", "--dump-dom", url,
    ];
    // Chromium will not start as root with its sandbox on; users are not root.
    if (process.getuid && process.getuid() === 0) {
        args.unshift("--no-sandbox");
    }
    return new Promise((resolve, reject) => {
        const browser = childProcess.spawn(chromium, args, { stdio: ["ignore", "pipe", "pipe"] });
        let dom = "";
        let log = "";
        browser.stdout.on("data", (chunk) => { dom += chunk; });
        browser.stderr.on("data", (chunk) => { log += chunk; });
        const timer = setTimeout(() => browser.kill("SIGKILL"), 60000);
        browser.on("error", reject);
        browser.on("close", (status) => {
            clearTimeout(timer);
            const messages = log.split("\n").filter((line) => /:CONSOLE[:(]/.test(line));
            // The page's own requests carry its origin ("null" from disk), and
            // any that leaves the page's own folder goes outside it.
            const origin = url.startsWith("file:") ? "null" : new URL(url).origin;
            const home = url.slice(0, url.lastIndexOf("/") + 1);
            const requests = JSON.parse(fs.readFileSync(netLog, "utf8"))
                .events.filter((event) => event.params && event.params.initiator === origin)
                .map((event) => event.params.url)
                .filter((requested) => requested && !requested.startsWith(home));
            fs.rmSync(profile, { recursive: true, force: true });
            resolve({ status, dom, messages, requests });
        });
    });
}

// Serves the site folder as any static web server would; resolves to its address.
function serveSite() {
    const types = { ".html": "text/html; charset=utf-8", ".js": "text/javascript" };
    const server = http.createServer((request, response) => {
        const name = path.basename(new URL(request.url, "http://localhost").pathname) || "index.html";
        const file = path.join(site, name);
        if (!fs.existsSync(file)) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, { "Content-Type": types[path.extname(file)] || "application/octet-stream" });
        response.end(fs.readFileSync(file));
    });
    return new Promise((resolve) => {
        server.listen(0, "127.0.0.1", () => resolve({ server, base: `http://127.0.0.1:${server.address().port}/` }));
    });
}

// What is wrong with one visit of the page.
function check(visit, expected) {
    const failures = [];
    if (visit.status !== 0) {
        failures.push(`Chromium exited with status ${visit.status}`);
    }
    const output = elementText(visit.dom, "output");
    if (output !== expected) {
        const shown = output === null ? "no output block" : `${output.split("\n").length - 1} lines`;
        failures.push(`the output block does not hold the sweep: ${shown}`);
        let at = 0;
        while (output !== null && at < output.length && output[at] === expected[at]) {
            at += 1;
        }
        if (output !== null) {
            failures.push(`first difference at character ${at}: ${JSON.stringify(output.slice(at, at + 40))}`);
        }
    }
    if (elementText(visit.dom, "status") !== finished) {
        failures.push(`the status is ${JSON.stringify(elementText(visit.dom, "status"))}`);
    }
    failures.push(...visit.messages.map((line) => `console: ${line}`));
    failures.push(...visit.requests.map((request) => `the page asked for ${request}`));
    return failures;
}

async function main() {
    const expected = childProcess.execFileSync(process.execPath, [expectedProgram], { encoding: "latin1" });
    if (expected.split("\n").length - 1 !== 252) {
        throw new Error(`the expected sweep has ${expected.split("\n").length - 1} lines, not 252`);
    }
    const { server, base } = await serveSite();
    const urls = [`file://${path.resolve(site, "index.html")}`, `${base}index.html`];
    let failed = false;
    for (const url of urls) {
        const failures = check(await openInChromium(url), expected);
        console.log(`${url}: ${failures.length === 0 ? "the sweep, exactly; finished; a quiet console; no requests" : "FAILED"}`);
        failures.forEach((failure) => console.log(`  ${failure}`));
        failed = failed || failures.length > 0;
    }
    server.close();
    process.exitCode = failed ? 1 : 0;
}

main().catch((error) => {
    console.log(error.stack);
    process.exitCode = 1;
});
