// Pixel comparisons of RGBA images.
import fs from 'node:fs';
import { PNG } from 'pngjs';

export function readPng(file) {
  const png = PNG.sync.read(fs.readFileSync(file));
  return { width: png.width, height: png.height, data: png.data };
}

// Pixels whose RGB differ, outside the rectangles `skip` (in image pixels),
// and the largest difference of a channel; the first few pixels that differ
// by more than `listAbove` are listed for the failure message.
export function differences(a, b, skip = [], listAbove = 0) {
  if (a.width !== b.width || a.height !== b.height) {
    return { count: Infinity, worst: Infinity, first: [`sizes ${a.width}x${a.height} and ${b.width}x${b.height}`] };
  }
  let count = 0;
  let worst = 0;
  const first = [];
  for (let y = 0; y < a.height; ++y) {
    for (let x = 0; x < a.width; ++x) {
      if (skip.some((r) => x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height)) continue;
      const p = 4 * (y * a.width + x);
      const d = Math.max(...[0, 1, 2].map((i) => Math.abs(a.data[p + i] - b.data[p + i])));
      if (d === 0) continue;
      ++count;
      worst = Math.max(worst, d);
      if (first.length < 5 && d > listAbove) first.push(`(${x}, ${y}): ${Array.from(a.data.subarray(p, p + 3))} vs ${Array.from(b.data.subarray(p, p + 3))}`);
    }
  }
  return { count, worst, first };
}

// The part of an image that starts at x, y (whole pixels).
export function crop(image, x, y, width, height) {
  const data = Buffer.alloc(width * height * 4);
  for (let row = 0; row < height; ++row) {
    const from = 4 * ((y + row) * image.width + x);
    image.data.copy(data, 4 * row * width, from, from + 4 * width);
  }
  return { width, height, data };
}

// What the panels and buttons of a state dump cover, in layout pixels: the
// scene under them is not on screen, so a comparison of pixels skips them.
export function windowedRects(dump) {
  return Object.entries(dump)
    .filter(([name, e]) => name !== 'Panel9' && e !== null && typeof e === 'object' && 'Caption' in e && e.Visible)
    .map(([, e]) => ({ left: e.Left, top: e.Top, width: e.Width, height: e.Height }));
}
