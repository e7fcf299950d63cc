// Writes FILE.br and FILE.gz beside every file of the site that compresses (not the PNGs), at the
// best settings, for the server to send as they are (web/serve.mjs).
//
//   node web/precompress.mjs SITE
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const site = process.argv[2];
if (!site) {
    console.error('usage: node web/precompress.mjs SITE');
    process.exit(2);
}
for (const name of readdirSync(site)) {
    const path = join(site, name);
    if (!statSync(path).isFile() || /\.(br|gz|png)$/.test(name)) continue;
    const body = readFileSync(path);
    writeFileSync(path + '.br', brotliCompressSync(body, {
        params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: body.length } }));
    writeFileSync(path + '.gz', gzipSync(body, { level: 9 }));
}
