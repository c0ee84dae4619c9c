// What the page shows of the program at the whole scale on the screen now, as
// "save picture" and "copy picture" give it: the scene as the program
// composites it, with the column and the buttons drawn over it as the page
// draws them, and below it the explanation while it shows, as the desktop's
// picture has it.

// core: the program's scene; canvas: the scene's canvas (its scale k and its
// size in layout pixels); windows: the page's elements; explanation: the
// strip below the scene; cssScale: the scene's present enlargement on the
// page. Resolves to a PNG as a Blob.
export function picture(core, canvas, windows, explanation, cssScale) {
  const k = canvas.k;
  const image = new ImageData(core.sceneBytes(canvas.width, canvas.height, k), canvas.width * k, canvas.height * k);
  const out = document.createElement('canvas');
  out.width = image.width;
  out.height = image.height + explanation.height() * k;
  const ctx = out.getContext('2d');
  ctx.putImageData(image, 0, 0);
  ctx.scale(k, k);
  windows.drawOnto(ctx, cssScale);
  if (explanation.shown) {
    ctx.translate(0, canvas.height);
    explanation.drawOnto(ctx, cssScale);
  }
  return new Promise((resolve) => out.toBlob(resolve, 'image/png'));
}
