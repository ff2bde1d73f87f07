// A picture the one file carries as a data URL, decoded by the browser into
// RGBA8 at the size the core expects; empty where its size is another,
// which the core shows as a white tube.
export async function decodePicture(url: string, width: number, height: number): Promise<Uint8Array> {
  const image = new Image();
  image.src = url;
  await image.decode();
  if (image.naturalWidth !== width || image.naturalHeight !== height) return new Uint8Array(0);
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d', { willReadFrequently: true });
  if (!context) return new Uint8Array(0);
  context.drawImage(image, 0, 0);
  const data = context.getImageData(0, 0, width, height).data;
  return new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
}
