// Serves a folder of static files (the browser version, build-web/) on this machine, gzip-compressed
// for clients that take it, as a plain static host would.
//
//   node web/serve.mjs [--dir build-web] [--host 127.0.0.1] [--port 8080]
//
// Prints "Serving DIR at http://HOST:PORT/" once it listens. Port 0 picks a free port (tests).
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.css': 'text/css; charset=utf-8',
};

function option(name, fallback) {
    const i = process.argv.indexOf(name);
    return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const root = resolve(option('--dir', 'build-web'));
const host = option('--host', '127.0.0.1');
const port = Number(option('--port', '8080'));
const compressed = new Map();  // path -> { mtimeMs, body }

async function answer(request, response) {
    const url = new URL(request.url, 'http://localhost');
    let path = normalize(join(root, decodeURIComponent(url.pathname)));
    if (path !== root && !path.startsWith(root + sep)) {
        response.writeHead(403).end();
        return;
    }
    let info = await stat(path).catch(() => null);
    if (info && info.isDirectory()) {
        path = join(path, 'index.html');
        info = await stat(path).catch(() => null);
    }
    if (!info || !info.isFile()) {
        response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
    }
    const headers = {
        'Content-Type': types[extname(path)] || 'application/octet-stream',
        // Always asked again: a new build is picked up at once (the service worker keeps the offline copy).
        'Cache-Control': 'no-cache',
    };
    let body;
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '') && extname(path) !== '.png') {
        let entry = compressed.get(path);
        if (!entry || entry.mtimeMs !== info.mtimeMs) {
            entry = { mtimeMs: info.mtimeMs, body: gzipSync(await readFile(path), { level: 9 }) };
            compressed.set(path, entry);
        }
        body = entry.body;
        headers['Content-Encoding'] = 'gzip';
        headers['Vary'] = 'Accept-Encoding';
    } else {
        body = await readFile(path);
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
}

const server = createServer((request, response) => {
    answer(request, response).catch((error) => {
        response.writeHead(500, { 'Content-Type': 'text/plain' }).end(String(error) + '\n');
    });
});
server.listen(port, host, () => {
    const address = server.address();
    const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
    console.log(`Serving ${root} at http://${shown}:${address.port}/`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
