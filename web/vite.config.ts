import { defineConfig } from 'vite';

// The page's script as one ES module, which scripts/onefile.mjs puts inline
// into the one HTML file beside the core and the pictures.
export default defineConfig({
  build: {
    outDir: process.env.KOLVANE_PAGE_BUILD ?? 'dist',
    emptyOutDir: true,
    target: 'es2022',
    lib: { entry: 'src/main.ts', formats: ['es'], fileName: () => 'page.js' },
  },
  test: { include: ['src/**/*.test.ts'], environment: 'node' },
});
