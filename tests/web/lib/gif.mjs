// A small GIF decoder for the tests: every frame as the whole picture after it
// is laid over the ones before (RGBA, opaque), with its delay. It reads what
// GIF89a allows for frames that are left in place (disposal 0 or 1): global and
// local colour tables, transparency, sub-rectangles; interlacing and the other
// disposals throw, since nothing here writes them.
export function decodeGif(bytes) {
  const b = Buffer.from(bytes);
  const signature = b.toString('latin1', 0, 6);
  if (signature !== 'GIF89a' && signature !== 'GIF87a') throw new Error(`not a GIF: ${signature}`);
  const width = b.readUInt16LE(6);
  const height = b.readUInt16LE(8);
  let at = 13;
  const table = (flags) => {
    const n = 2 << (flags & 7);
    const colours = b.subarray(at, at + 3 * n);
    at += 3 * n;
    return colours;
  };
  const global = b[10] & 0x80 ? table(b[10]) : null;
  const picture = Buffer.alloc(width * height * 4);
  const frames = [];
  let control = { delay: 0, transparent: -1, disposal: 0 };
  let loops = null;
  const subBlocks = () => {
    const parts = [];
    for (let n = b[at++]; n > 0; n = b[at++]) {
      parts.push(b.subarray(at, at + n));
      at += n;
    }
    return Buffer.concat(parts);
  };
  while (at < b.length) {
    const block = b[at++];
    if (block === 0x3b) return { width, height, frames, loops };
    if (block === 0x21) {
      const label = b[at++];
      const data = subBlocks();
      if (label === 0xf9) {
        control = { disposal: (data[0] >> 2) & 7, delay: data.readUInt16LE(1), transparent: data[0] & 1 ? data[3] : -1 };
      } else if (label === 0xff && data.toString('latin1', 0, 11) === 'NETSCAPE2.0') {
        loops = data.readUInt16LE(12);
      }
      continue;
    }
    if (block !== 0x2c) throw new Error(`unknown block 0x${block.toString(16)} at ${at - 1}`);
    const left = b.readUInt16LE(at);
    const top = b.readUInt16LE(at + 2);
    const w = b.readUInt16LE(at + 4);
    const h = b.readUInt16LE(at + 6);
    const flags = b[at + 8];
    at += 9;
    if (flags & 0x40) throw new Error('interlaced frame');
    if (control.disposal > 1) throw new Error(`disposal ${control.disposal}`);
    const colours = flags & 0x80 ? table(flags) : global;
    if (colours === null) throw new Error('a frame without a colour table');
    const minCodeSize = b[at++];
    const indices = lzwDecode(subBlocks(), minCodeSize, w * h);
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const index = indices[y * w + x];
        if (index === control.transparent) continue;
        const p = 4 * ((top + y) * width + left + x);
        picture[p] = colours[3 * index];
        picture[p + 1] = colours[3 * index + 1];
        picture[p + 2] = colours[3 * index + 2];
        picture[p + 3] = 255;
      }
    }
    frames.push({ delay: control.delay, area: { left, top, width: w, height: h }, data: Buffer.from(picture) });
    control = { delay: 0, transparent: -1, disposal: 0 };
  }
  throw new Error('the GIF has no trailer');
}

function lzwDecode(data, minCodeSize, count) {
  const clear = 1 << minCodeSize;
  const end = clear + 1;
  const out = new Uint8Array(count);
  let written = 0;
  // Each code's string as its last byte and the code before it.
  const prefix = new Int32Array(4096);
  const suffix = new Uint8Array(4096);
  const first = new Uint8Array(4096);
  const stack = new Uint8Array(4096);
  for (let i = 0; i < clear; ++i) { prefix[i] = -1; suffix[i] = i; first[i] = i; }
  let size = minCodeSize + 1;
  let next = end + 1;
  let previous = -1;
  let bits = 0;
  let held = 0;
  let at = 0;
  while (written < count) {
    while (held < size) {
      if (at >= data.length) throw new Error(`image data ends after ${written} of ${count} pixels`);
      bits |= data[at++] << held;
      held += 8;
    }
    const code = bits & ((1 << size) - 1);
    bits >>>= size;
    held -= size;
    if (code === clear) { size = minCodeSize + 1; next = end + 1; previous = -1; continue; }
    if (code === end) break;
    let c = code;
    let depth = 0;
    if (code >= next) {
      if (code > next || previous < 0) throw new Error(`bad code ${code}`);
      stack[depth++] = first[previous];
      c = previous;
    }
    for (; c >= 0; c = prefix[c]) stack[depth++] = suffix[c];
    while (depth > 0 && written < count) out[written++] = stack[--depth];
    if (previous >= 0 && next < 4096) {
      prefix[next] = previous;
      suffix[next] = first[code < next ? code : previous];
      first[next] = first[previous];
      ++next;
      if (next === 1 << size && size < 12) ++size;
    }
    previous = code;
  }
  if (written < count) throw new Error(`${written} of ${count} pixels`);
  return out;
}
