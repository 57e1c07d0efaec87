// The tests' own reading of the program's text: each diagram's header and,
// for every state, who is on each bank and where the boat lies, taken from
// the two sides of the boat marker. It shares nothing with the page's reader.
"use strict";

function count(text, glyph) {
    return text.split(glyph).length - 1;
}

function readDiagrams(text) {
    const solutions = [];
    for (const line of text.split("\n")) {
        const header = /^\((\d+)\) tamam harekathay momken : (\d+)$/.exec(line);
        const marker = /\[\d+>>>>|<<<<\d+\]/.exec(line);
        if (header) {
            solutions.push({ name: `(${header[1]})`, crossings: Number(header[2]), states: [] });
        } else if (marker) {
            const left = line.slice(0, marker.index);
            const right = line.slice(marker.index + marker[0].length);
            solutions[solutions.length - 1].states.push({
                left: { m: count(left, "a"), c: count(left, "C") },
                right: { m: count(right, "a"), c: count(right, "C") },
                boat: marker[0].startsWith("[") ? "left" : "right",
                line,
            });
        }
    }
    return solutions;
}

// "3 missionaries, 1 cannibal", or "nobody".
function who(bank) {
    const parts = [];
    if (bank.m > 0) {
        parts.push(`${bank.m} ${bank.m === 1 ? "missionary" : "missionaries"}`);
    }
    if (bank.c > 0) {
        parts.push(`${bank.c} ${bank.c === 1 ? "cannibal" : "cannibals"}`);
    }
    return parts.length === 0 ? "nobody" : parts.join(", ");
}

// The sentence a pupil must hear for state k of a solution.
function expectedSentence(states, k) {
    const banks = `Left bank: ${who(states[k].left)}. Right bank: ${who(states[k].right)}.`;
    if (k === 0) {
        return `Start: everyone is on the left bank with the boat. ${banks}`;
    }
    const from = states[k].boat === "right" ? states[k - 1].left : states[k - 1].right;
    const to = states[k].boat === "right" ? states[k].left : states[k].right;
    const words = ["", "one", "two"];
    const m = from.m - to.m;
    const c = from.c - to.c;
    const rowers = [
        m > 0 ? `${words[m]} ${m === 1 ? "missionary" : "missionaries"}` : "",
        c > 0 ? `${words[c]} ${c === 1 ? "cannibal" : "cannibals"}` : "",
    ].filter((part) => part !== "").join(" and ");
    const across = k === states.length - 1 ? " Everyone is across." : "";
    return `Crossing ${k}: ${rowers} ${m + c === 1 ? "rows" : "row"} to the ${states[k].boat} bank.${across} ${banks}`;
}

module.exports = { readDiagrams, expectedSentence };
