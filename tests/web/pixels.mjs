// SPDX-FileCopyrightText: 2026 The Morvast developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screenshot shows, read from its pixels: Chromium's PNG decoded with
// Node's zlib alone.
import { inflateSync } from 'node:zlib';

export function decodePng(png) {
  let pos = 8, width = 0, height = 0, type = 0;
  const idat = [];
  while (pos < png.length) {
    const length = png.readUInt32BE(pos), kind = png.toString('latin1', pos + 4, pos + 8);
    const data = png.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0);
      height = data.readUInt32BE(4);
      if (data[8] !== 8 || data[12] !== 0)
        throw new Error('only 8-bit, non-interlaced PNG');
      type = data[9];
    } else if (kind === 'IDAT') {
      idat.push(data);
    }
    pos += 12 + length;
  }
  const channels = { 2: 3, 6: 4 }[type];
  if (!channels)
    throw new Error(`PNG colour type ${type}`);
  const raw = inflateSync(Buffer.concat(idat));
  const stride = width * channels, out = Buffer.alloc(height * stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? out[y * stride + x - channels] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? out[(y - 1) * stride + x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[y * stride + x] = v & 255;
    }
  }
  return { width, height, pixel: (x, y) => [...out.subarray(y * stride + x * channels, y * stride + x * channels + 3)] };
}

// Runs of an active title bar's blue, row by row: width and where.
export function blueRuns(png) {
  const img = decodePng(png);
  const runs = [];
  for (let y = 0; y < img.height; ++y) {
    let run = 0;
    for (let x = 0; x <= img.width; ++x) {
      const [r, g, b] = x < img.width ? img.pixel(x, y) : [0, 0, 0];
      if (b > 150 && b - r > 100 && g > r) {
        ++run;
      } else {
        if (run)
          runs.push({ width: run, x: x - run, y });
        run = 0;
      }
    }
  }
  return runs;
}

// The active window's title bar: the widest run of its blue on one row, with
// where it is. Each screen of the game has its own width.
export function titleBar(png) {
  return blueRuns(png).reduce((best, r) => (r.width > best.width ? r : best), { width: 0, x: 0, y: 0 });
}

// Whether a title bar of exactly this width is shown, wherever it is.
export function showsTitleBar(png, width) {
  return blueRuns(png).some((r) => r.width === width);
}
