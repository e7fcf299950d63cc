// Serves the browser version's site folder (build-web/site/) on this machine, as a static host
// would, and checks gift codes for the page.
//
//   node web/serve.mjs [--dir build-web/site] [--host 127.0.0.1] [--port 8080] [--settings FILE]
//
// Prints "Serving DIR at http://HOST:PORT/" once it listens. Port 0 picks a free port (tests).
//
// - Only the site's own files: no folder listings, no dotfiles, nothing outside the folder (links
//   that lead out included); a path that is not one (//, a malformed escape) is 400 or 404.
// - Each file goes as its precompressed brotli or gzip form (FILE.br, FILE.gz beside it) to a
//   client that takes it.
// - Files named by their contents (swapline.HASH.js, .wasm) are cached for good; the rest carries
//   validators (ETag, Last-Modified), so asking again costs a 304.
// - POST /redeem {"code": "0123456789"} checks a gift code with the key of the settings file
//   ([giftcode] key, the game's format), which stays here and is never served: the answer is
//   {"result": "valid", "grant": 500} or {"result": "invalid"}; at most RedeemsPerMinute tries a
//   minute from one address (429 beyond). Without a key in the settings the endpoint is 404, as on
//   a static host, and the page says that codes cannot be checked.
import { createServer } from 'node:http';
import { readFileSync, realpathSync } from 'node:fs';
import { readFile, realpath, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { checkCode, parseKey } from './giftcode.mjs';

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
    '.toml': 'text/plain; charset=utf-8',
};
const RedeemsPerMinute = 10;
const hashedName = /\.[0-9a-f]{12}\.(js|wasm)$/;

function option(name, fallback) {
    const i = process.argv.indexOf(name);
    return i >= 0 && i + 1 < process.argv.length ? process.argv[i + 1] : fallback;
}

const root = realpathSync(resolve(option('--dir', 'build-web/site')));
const host = option('--host', '127.0.0.1');
const port = Number(option('--port', '8080'));

// The gift codes' key from the settings file's [giftcode] table (key = "HEX").
function readGiftCodeKey(file) {
    if (!file) return null;
    let table = '';
    for (const raw of readFileSync(file, 'utf8').split('\n')) {
        const line = raw.replace(/#.*$/, '').trim();
        const header = /^\[\s*([A-Za-z0-9_.-]+)\s*\]$/.exec(line);
        if (header) {
            table = header[1];
            continue;
        }
        const entry = /^key\s*=\s*"([^"]*)"$/.exec(line);
        if (table === 'giftcode' && entry) {
            const key = parseKey(entry[1]);
            if (!key) throw new Error(`${file}: [giftcode] key is not 16 to 64 bytes of hex`);
            return key;
        }
    }
    return null;
}
const giftCodeKey = readGiftCodeKey(option('--settings', ''));

// Tries per address in the current minute.
const tries = new Map();
setInterval(() => tries.clear(), 60000).unref();

function send(response, status, headers, body) {
    response.writeHead(status, { 'Content-Length': body ? Buffer.byteLength(body) : 0, ...headers });
    response.end(body);
}

function redeem(request, response) {
    if (!giftCodeKey) return send(response, 404, { 'Content-Type': 'text/plain' }, 'not found\n');
    if (request.method !== 'POST') return send(response, 405, { Allow: 'POST' }, '');
    const address = request.socket.remoteAddress || '';
    const count = (tries.get(address) || 0) + 1;
    tries.set(address, count);
    const json = { 'Content-Type': 'application/json', 'Cache-Control': 'no-store' };
    if (count > RedeemsPerMinute) return send(response, 429, { ...json, 'Retry-After': '60' }, '{"result":"busy"}');
    let body = '';
    request.setEncoding('utf8');
    request.on('data', (chunk) => {
        body += chunk;
        if (body.length > 1024) request.destroy();
    });
    request.on('end', () => {
        let code;
        try {
            code = JSON.parse(body).code;
        } catch {
            return send(response, 400, json, '{"result":"invalid"}');
        }
        const grant = checkCode(giftCodeKey, code);
        send(response, 200, json, JSON.stringify(grant > 0 ? { result: 'valid', grant } : { result: 'invalid' }));
    });
}

async function answer(request, response) {
    const raw = (request.url || '').split('?')[0];
    if (!raw.startsWith('/') || raw.startsWith('//')) return send(response, 400, { 'Content-Type': 'text/plain' }, 'bad request\n');
    let name;
    try {
        name = decodeURIComponent(raw);
    } catch {
        return send(response, 400, { 'Content-Type': 'text/plain' }, 'bad request\n');
    }
    if (name === '/redeem') return redeem(request, response);
    if (request.method !== 'GET' && request.method !== 'HEAD') return send(response, 405, { Allow: 'GET, HEAD' }, '');
    const notFound = () => send(response, 404, { 'Content-Type': 'text/plain' }, 'not found\n');
    if (name.includes('\0') || name.includes('\\') || name.split('/').some((part) => part.startsWith('.'))) return notFound();
    if (name.endsWith('/')) name += 'index.html';
    let path = resolve(join(root, name));
    if (!path.startsWith(root + sep)) return notFound();
    // A link in the folder that leads out of it leads nowhere.
    path = await realpath(path).catch(() => null);
    if (!path || !path.startsWith(root + sep)) return notFound();
    const info = await stat(path).catch(() => null);
    if (!info || !info.isFile()) return notFound();

    const accepted = request.headers['accept-encoding'] || '';
    let body = null, encoding = null;
    for (const [token, suffix] of [['br', '.br'], ['gzip', '.gz']]) {
        if (!new RegExp(`\\b${token}\\b`).test(accepted) || /\.(br|gz)$/.test(path)) continue;
        body = await readFile(path + suffix).catch(() => null);
        if (body) {
            encoding = token;
            break;
        }
    }
    const etag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}${encoding ? '-' + encoding : ''}"`;
    const headers = {
        'Content-Type': types[extname(path)] || 'application/octet-stream',
        'Cache-Control': hashedName.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache',
        ETag: etag,
        'Last-Modified': new Date(info.mtimeMs).toUTCString(),
        Vary: 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    const matches = (request.headers['if-none-match'] || '').split(',').map((tag) => tag.trim());
    if (matches.includes(etag) || matches.includes('*')) {
        response.writeHead(304, headers);
        response.end();
        return;
    }
    if (!body) body = await readFile(path);
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
}

const server = createServer((request, response) => {
    answer(request, response).catch((error) => {
        console.error(`serve: ${request.url}: ${error}`);
        if (!response.headersSent) send(response, 500, { 'Content-Type': 'text/plain' }, 'server error\n');
    });
});
server.listen(port, host, () => {
    const address = server.address();
    const shown = address.family === 'IPv6' ? `[${address.address}]` : address.address;
    console.log(`Serving ${root} at http://${shown}:${address.port}/`);
});
for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => server.close(() => process.exit(0)));
