// The page's pictures as Chromium draws them, for the browser tests: every
// letter read in the colours the browser computes, style sheets and all,
// against what is painted beneath it, every figure's body in the colour the
// page's key gives its kind, and every shape held to where it is drawn. A letter's backdrop is found where its strokes lie, shape by shape
// in the order they are painted, by the shapes' own geometry (isPointInFill,
// isPointInStroke), so that it holds wherever the picture is on the page,
// printed or not; the river's scene is also read as figures, a boat and the
// water, each by its drawn box.
"use strict";

const { expect } = require("./browser");

// Runs in the page: every flaw of each picture drawn inside the elements
// `which` selects, or that no picture is drawn there at all.
function drawnFlaws(which) {
    const flaws = [];
    const NONE = [];

    // ---- Colours, as computed, and WCAG 2's contrast between them
    const parse = (text) => {
        const found = /^rgba?\(([\d.]+),? ([\d.]+),? ([\d.]+)(?:(?:,| \/) ([\d.]+))?\)$/.exec(text);
        if (!found) {
            flaws.push(`a colour this test cannot read: ${text}`);
            return null;
        }
        return { r: Number(found[1]), g: Number(found[2]), b: Number(found[3]), a: found[4] === undefined ? 1 : Number(found[4]) };
    };
    const over = (top, under) => ({
        r: top.r * top.a + under.r * (1 - top.a), g: top.g * top.a + under.g * (1 - top.a),
        b: top.b * top.a + under.b * (1 - top.a), a: 1,
    });
    const hex = (c) => `#${[c.r, c.g, c.b].map((v) => Math.round(v).toString(16).padStart(2, "0")).join("")}`;
    const luminance = (c) => {
        const [r, g, b] = [c.r, c.g, c.b].map((v) => {
            const s = v / 255;
            return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const contrast = (one, other) => {
        const [light, dark] = [luminance(one), luminance(other)].sort((a, b) => b - a);
        return (light + 0.05) / (dark + 0.05);
    };
    const unique = (colours) => [...new Map(colours.map((c) => [hex(c), c])).values()];

    // What is worked out once of an element, the same at every point.
    const tables = new Map();
    const once = (what, element, work) => {
        if (!tables.has(what)) {
            tables.set(what, new Map());
        }
        const table = tables.get(what);
        if (!table.has(element)) {
            table.set(element, work());
        }
        return table.get(element);
    };
    // What an element's opacity and its ancestors' leave of what it paints.
    const opacity = (element) => (element ? once("opacity", element, () =>
        Number(getComputedStyle(element).opacity) * opacity(element.parentElement)) : 1);
    // The colours an element's fill or stroke paints: one for a colour; for
    // a pattern or gradient each colour it holds, and whether what lies under
    // it shows through between them.
    const paints = (element, property) => once(property, element, () => paintsOf(element, property));
    const paintsOf = (element, property) => {
        const style = getComputedStyle(element);
        const value = style[property];
        const alpha = Number(style[`${property}Opacity`]) * opacity(element);
        if (value === "none") {
            return { colours: NONE, through: true };
        }
        const server = /^url\("?#([^")]+)"?\)/.exec(value);
        if (!server) {
            const c = parse(value);
            return c ? { colours: [{ ...c, a: c.a * alpha }], through: false } : { colours: NONE, through: true };
        }
        const source = document.getElementById(server[1]);
        if (!source) {
            flaws.push(`a paint that is not in the page: ${value}`);
            return { colours: NONE, through: true };
        }
        if (/gradient/i.test(source.tagName)) {
            const stops = [...source.querySelectorAll("stop")].map((stop) => {
                const c = parse(getComputedStyle(stop).stopColor);
                return c && { ...c, a: c.a * Number(getComputedStyle(stop).stopOpacity) * alpha };
            }).filter(Boolean);
            return { colours: stops, through: stops.some((c) => c.a < 1) };
        }
        const inside = [...source.querySelectorAll("*")].flatMap((part) => ["fill", "stroke"].flatMap((which) =>
            paints(part, which).colours)).map((c) => ({ ...c, a: c.a * alpha }));
        return { colours: inside, through: true };
    };

    // The colour of each kind of figure as the page's key names it ("Each
    // missionary is a blue robe marked M, each cannibal an orange tunic
    // marked C"), and the hues each name covers, at a saturation that is a
    // colour and not a grey.
    const HUES = { red: [[345, 360], [0, 12]], orange: [[12, 45]], yellow: [[45, 70]], green: [[70, 170]],
        blue: [[170, 255]], purple: [[255, 300]], pink: [[300, 345]] };
    const hueOf = (c) => {
        const [r, g, b] = [c.r, c.g, c.b].map((v) => v / 255);
        const most = Math.max(r, g, b);
        const spread = most - Math.min(r, g, b);
        if (most === 0 || spread / most < 0.3) {
            return null;
        }
        const sector = most === r ? (g - b) / spread : most === g ? 2 + (b - r) / spread : 4 + (r - g) / spread;
        return (sector * 60 + 360) % 360;
    };
    const keyText = document.querySelector(".legend")?.textContent.replace(/\s+/g, " ") || "";
    const keyed = {};
    for (const [kind, name] of [["M", "missionary is"], ["C", "cannibal"]]) {
        const said = new RegExp(`${name} an? (\\w+)[^,.]* marked ${kind}\\b`).exec(keyText);
        if (!said || !HUES[said[1]]) {
            flaws.push(`the page's key does not name a colour for the figures marked ${kind}: ${JSON.stringify(keyText)}`);
        } else {
            keyed[kind] = said[1];
        }
    }
    const keyedColour = (kind, colour) => {
        const hue = hueOf(colour);
        return hue !== null && HUES[keyed[kind]].some(([from, to]) => hue >= from && hue < to);
    };

    // ---- What is painted where
    const box = (element) => once("box", element, () => {
        const { left, right, top, bottom } = element.getBoundingClientRect();
        return { left, right, top, bottom };
    });
    const show = (b) => `${Math.round(b.left)}–${Math.round(b.right)} × ${Math.round(b.top)}–${Math.round(b.bottom)}`;
    const PAINTED = "rect, circle, ellipse, line, polyline, polygon, path, text";
    const drawnShapes = (svg) => [...svg.querySelectorAll(PAINTED)]
        .filter((shape) => !shape.closest("defs, pattern, clipPath, mask, marker, symbol") &&
            shape.checkVisibility({ visibilityProperty: true }));
    const toLocal = (shape, point) => new DOMPoint(point.x, point.y)
        .matrixTransform(once("from the screen", shape, () => shape.getScreenCTM().inverse()));
    const toScreen = (element, x, y) => new DOMPoint(x, y).matrixTransform(once("to the screen", element, () => element.getScreenCTM()));
    const within = (point, box) => point.x >= box.left && point.x <= box.right && point.y >= box.top && point.y <= box.bottom;
    // What a shape paints at a point of the screen, if anything: its stroke
    // lies over its fill.
    const paintAt = (shape, point) => {
        if (shape.tagName === "text" || !within(point, box(shape))) {
            return null;
        }
        const local = toLocal(shape, point);
        if (paints(shape, "stroke").colours.length > 0 && shape.isPointInStroke(local)) {
            return paints(shape, "stroke");
        }
        return paints(shape, "fill").colours.length > 0 && shape.isPointInFill(local) ? paints(shape, "fill") : null;
    };
    // The colours behind the picture: the page's, down from its root.
    const pageColour = (svg) => once("page", svg, () => {
        let colour = { r: 255, g: 255, b: 255, a: 1 };
        const line = [];
        for (let up = svg; up; up = up.parentElement) {
            line.unshift(up);
        }
        for (const element of line) {
            const c = parse(getComputedStyle(element).backgroundColor);
            if (c) {
                colour = over(c, colour);
            }
        }
        return colour;
    });
    // Every colour that may be seen at a point under the shapes painted
    // before `upTo`, and the topmost of those shapes that paints there.
    const backdrop = (svg, shapes, upTo, point) => {
        let colours = [pageColour(svg)];
        let top = null;
        for (const shape of shapes.slice(0, upTo)) {
            const paint = paintAt(shape, point);
            if (paint && paint.colours.length > 0) {
                colours = unique([...paint.colours.flatMap((c) => colours.map((under) => over(c, under))),
                    ...(paint.through ? colours : [])]);
                top = shape;
            }
        }
        return { colours, top };
    };

    // Where a text's strokes lie: across the middle of each character's
    // cell, at two heights between its baseline and the tops of its capitals.
    const inkPoints = (text) => {
        const size = Number.parseFloat(getComputedStyle(text).fontSize);
        const points = [];
        for (let i = 0; i < text.getNumberOfChars(); ++i) {
            if (text.textContent[i].trim() === "") {
                continue;
            }
            const cell = text.getExtentOfChar(i);
            const baseline = text.getStartPositionOfChar(i).y;
            for (const along of [0.25, 0.5, 0.75]) {
                for (const up of [0.2, 0.5]) {
                    points.push(toScreen(text, cell.x + along * cell.width, baseline - up * size));
                }
            }
        }
        return points;
    };
    // The middle of a text's first character.
    const middleOf = (text) => {
        const cell = text.getExtentOfChar(0);
        const size = Number.parseFloat(getComputedStyle(text).fontSize);
        return toScreen(text, cell.x + cell.width / 2, text.getStartPositionOfChar(0).y - 0.35 * size);
    };
    const describeShape = (shape) => (shape.tagName === "text" ? describeText(shape)
        : `a ${shape.tagName}${shape.classList.length > 0 ? ` of class ${shape.classList[0]}` : ""} ${show(box(shape))}`);
    const describeText = (text) => {
        const at = text.getStartPositionOfChar(0);
        return `the text ${JSON.stringify(text.textContent)} at ${Math.round(at.x)}, ${Math.round(at.y)}`;
    };

    // Each text against what is painted under it, nothing painted over it;
    // and for each, the shape painted under the middle of its first
    // character. A stroke painted first is a halo, and is what the letter is
    // read on.
    const checkLetters = (svg, shapes, where) => {
        const under = new Map();
        shapes.forEach((text, i) => {
            if (text.tagName !== "text" || text.getNumberOfChars() === 0) {
                return;
            }
            const style = getComputedStyle(text);
            const scale = Math.hypot(text.getScreenCTM().a, text.getScreenCTM().b);
            const size = Number.parseFloat(style.fontSize) * scale;
            const bold = Number(style.fontWeight) >= 700;
            const needed = size >= 24 || (bold && size >= 18.66) ? 3 : 4.5;
            const ink = paints(text, "fill").colours;
            if (ink.length === 0) {
                flaws.push(`${where}: ${describeText(text)} is painted in no colour`);
                return;
            }
            const halo = /^stroke/.test(style.paintOrder) && Number.parseFloat(style.strokeWidth) * scale >= 2
                ? paints(text, "stroke").colours : NONE;
            let worst = null;
            const points = inkPoints(text);
            for (const point of points) {
                const found = backdrop(svg, shapes, i, point);
                const behind = halo.length === 0 ? found.colours : halo.flatMap((c) => found.colours.map((b) => over(c, b)));
                for (const b of behind) {
                    for (const c of ink) {
                        const seen = over(c, b);
                        const ratio = contrast(seen, b);
                        if (!worst || ratio < worst.ratio) {
                            worst = { ratio, ink: seen, behind: b };
                        }
                    }
                }
                const covering = shapes.slice(i + 1).find((shape) => paintAt(shape, point));
                if (covering) {
                    flaws.push(`${where}: ${describeText(text)} is painted over by ${describeShape(covering)}`);
                    break;
                }
            }
            if (worst && worst.ratio < needed) {
                flaws.push(`${where}: ${describeText(text)}, ${hex(worst.ink)} on ${hex(worst.behind)}, has a contrast of ` +
                    `${worst.ratio.toFixed(2)}, under the ${needed} its ${size.toFixed(1)} px${bold ? " bold" : ""} needs`);
            }
            under.set(text, backdrop(svg, shapes, i, middleOf(text)).top);
        });
        return under;
    };

    // ---- Where things are drawn
    const union = (boxes) => ({
        left: Math.min(...boxes.map((b) => b.left)), right: Math.max(...boxes.map((b) => b.right)),
        top: Math.min(...boxes.map((b) => b.top)), bottom: Math.max(...boxes.map((b) => b.bottom)),
    });
    // Half a pixel either way is the browser's rounding, not a fault.
    const SLACK = 0.5;
    const inside = (inner, outer) => inner.left >= outer.left - SLACK && inner.right <= outer.right + SLACK &&
        inner.top >= outer.top - SLACK && inner.bottom <= outer.bottom + SLACK;
    const apart = (one, other) => one.right <= other.left + SLACK || other.right <= one.left + SLACK ||
        one.bottom <= other.top + SLACK || other.bottom <= one.top + SLACK;
    // What of a picture is in sight: its own box, cut by every box around it
    // that clips what overflows it.
    const visibleBox = (svg) => {
        let seen = box(svg);
        for (let up = svg.parentElement; up; up = up.parentElement) {
            const style = getComputedStyle(up);
            if (style.overflowX !== "visible" || style.overflowY !== "visible") {
                const b = box(up);
                seen = { left: Math.max(seen.left, b.left), right: Math.min(seen.right, b.right),
                    top: Math.max(seen.top, b.top), bottom: Math.min(seen.bottom, b.bottom) };
            }
        }
        return seen;
    };

    // The river's scene: each figure a head, a body and its letter; the
    // letter on the body, the head just above it; on a bank's ground clear
    // of the water, or in the boat; no two figures, nor a figure and a word,
    // drawn over one another; each ring round one figure alone.
    const checkScene = (svg, shapes, under, where) => {
        const river = box(svg.querySelector(".river"));
        const hull = box(svg.querySelector(".boat"));
        if (!inside(hull, river)) {
            flaws.push(`${where}: the boat, ${show(hull)}, is not on the water, ${show(river)}`);
        }
        const circles = shapes.filter((shape) => shape.tagName === "circle");
        const figures = [];
        const words = [];
        for (const text of shapes.filter((shape) => shape.tagName === "text")) {
            if (!/^[MC]$/.test(text.textContent)) {
                words.push({ text, box: box(text) });
                continue;
            }
            const letter = box(text);
            const body = under.get(text);
            const at = `${where}: the figure ${text.textContent} at ${show(letter)}`;
            if (!body || body === svg.querySelector(".river") || !inside(letter, box(body))) {
                flaws.push(`${at} is not drawn on a body`);
                continue;
            }
            const colour = paints(body, "fill").colours[0];
            if (keyed[text.textContent] && colour && !keyedColour(text.textContent, colour)) {
                flaws.push(`${at} is painted ${hex(colour)}, not ${keyed[text.textContent]} as the page's key says`);
            }
            const drawn = box(body);
            const height = drawn.bottom - drawn.top;
            const head = circles.map((circle) => ({ circle, b: box(circle) }))
                .filter(({ b }) => (b.left + b.right) / 2 >= drawn.left && (b.left + b.right) / 2 <= drawn.right &&
                    b.bottom <= drawn.top + SLACK + 0.05 * height && b.bottom >= drawn.top - 0.2 * height);
            if (head.length !== 1) {
                flaws.push(`${at} has ${head.length} heads just above its body, ${show(drawn)}`);
                continue;
            }
            const whole = union([letter, drawn, head[0].b]);
            const side = whole.right <= river.left + SLACK ? "left" : whole.left >= river.right - SLACK ? "right"
                : drawn.left >= hull.left - SLACK && drawn.right <= hull.right + SLACK && drawn.bottom > hull.top &&
                    drawn.bottom <= hull.bottom + SLACK ? "boat" : null;
            if (!side) {
                flaws.push(`${at}, ${show(whole)}, stands neither on a bank, clear of the water ${show(river)}, nor in the boat ${show(hull)}`);
                continue;
            }
            if (side !== "boat") {
                // The ground it stands on, under the middle of its body.
                const ground = backdrop(svg, shapes, shapes.indexOf(body),
                    { x: (drawn.left + drawn.right) / 2, y: (drawn.top + drawn.bottom) / 2 }).top;
                if (!ground || !inside(whole, box(ground))) {
                    flaws.push(`${at}, ${show(whole)}, does not stand wholly on the ${side} bank's ground`);
                }
            }
            figures.push({ name: `${text.textContent} ${show(whole)}`, box: whole, body: drawn, side });
        }
        figures.forEach((one, i) => {
            for (const other of figures.slice(i + 1)) {
                if (!apart(one.box, other.box)) {
                    flaws.push(`${where}: the figures ${one.name} and ${other.name} overlap`);
                }
            }
            for (const word of words) {
                if (!apart(one.box, word.box)) {
                    flaws.push(`${where}: the figure ${one.name} overlaps the words ${JSON.stringify(word.text.textContent)}`);
                }
            }
        });
        words.forEach((one, i) => {
            for (const other of words.slice(i + 1)) {
                if (!apart(one.box, other.box)) {
                    flaws.push(`${where}: the words ${JSON.stringify(one.text.textContent)} and ${JSON.stringify(other.text.textContent)} overlap`);
                }
            }
        });
        const rings = shapes.filter((shape) => shape.tagName === "ellipse").map(box);
        rings.forEach((ring, i) => {
            const round = figures.filter(({ body }) => within({ x: (body.left + body.right) / 2, y: (body.top + body.bottom) / 2 }, ring));
            if (round.length !== 1) {
                flaws.push(`${where}: the ring ${show(ring)} surrounds ${round.length} figures`);
            } else if (round[0].side !== "boat" && !apart(ring, river)) {
                flaws.push(`${where}: the ring round ${round[0].name} reaches over the water`);
            }
            for (const other of figures.filter((figure) => !round.includes(figure))) {
                if (!apart(ring, other.box)) {
                    flaws.push(`${where}: the ring ${show(ring)} runs over the figure ${other.name}`);
                }
            }
            for (const other of rings.slice(i + 1)) {
                if (!apart(ring, other)) {
                    flaws.push(`${where}: the rings ${show(ring)} and ${show(other)} overlap`);
                }
            }
        });
        // The water's own marks, its waves and the boat's wake, on the water.
        const bodies = new Set(under.values());
        for (const mark of shapes.filter((shape) => shape.tagName === "path" && !bodies.has(shape) && !shape.classList.contains("boat"))) {
            if (!inside(box(mark), river)) {
                flaws.push(`${where}: a mark ${show(box(mark))} is drawn off the water, ${show(river)}`);
            }
        }
    };

    const pictures = [...document.querySelectorAll(which)].flatMap((holder) => [...holder.querySelectorAll("svg")])
        .filter((svg) => svg.checkVisibility({ visibilityProperty: true }) && svg.getClientRects().length > 0);
    if (pictures.length === 0) {
        flaws.push(`no picture is drawn in ${which}`);
    }
    pictures.forEach((svg, n) => {
        const where = pictures.length === 1 ? which : `${which}, picture ${n + 1}`;
        const shapes = drawnShapes(svg);
        const seen = visibleBox(svg);
        for (const shape of shapes) {
            if (!inside(box(shape), seen)) {
                flaws.push(`${where}: ${describeShape(shape)} is drawn outside the picture in sight, ${show(seen)}`);
            }
        }
        const under = checkLetters(svg, shapes, where);
        if (svg.querySelector(".river") && svg.querySelector(".boat")) {
            checkScene(svg, shapes, under, where);
        }
    });
    return [...new Set(flaws)];
}

// Holds every picture in `which` to being drawn as it must be seen.
async function expectDrawnWell(page, which, where) {
    const flaws = await page.evaluate(drawnFlaws, which);
    expect(flaws.length === 0, `${where}: as drawn,\n    ${flaws.slice(0, 10).join("\n    ")}`);
}

module.exports = { expectDrawnWell };
