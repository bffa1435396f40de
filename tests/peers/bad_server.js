// A server that misbehaves in the way that the request's path names. Where a client could go on, the
// misbehaviour is followed by the event "alive".
const crypto = require("crypto");
const net = require("net");
const { listen, obey } = require("./control");

const TEXT = 0x81;
const BINARY = 0x82;
const PING = 0x89;

function header(length, kind = TEXT) {
  if (length < 126) return Buffer.from([kind, length]);
  if (length < 65536) return Buffer.from([kind, 126, length >> 8, length & 255]);
  const size = Buffer.alloc(8);
  size.writeBigUInt64BE(BigInt(length));
  return Buffer.concat([Buffer.from([kind, 127]), size]);
}
const frame = (body, kind) => Buffer.concat([header(Buffer.byteLength(body), kind), Buffer.from(body)]);

function upgrade(request) {
  const key = request.match(/Sec-WebSocket-Key: (\S+)/i)[1];
  const accept = crypto.createHash("sha1").update(`${key}258EAFA5-E914-47DA-95CA-C5AB0DC85B11`).digest("base64");
  return `HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: ${accept}\r\n\r\n`;
}

const OPEN = '0{"sid":"e","pingInterval":25000,"pingTimeout":20000}';
const JOINED = [OPEN, '40{"sid":"s"}'];
const ALIVE = '42["alive",{}]';

// Strings go out as text frames and buffers as they are; a function takes the socket over.
const sends = (...pieces) => (socket, request) => {
  socket.write(upgrade(request));
  for (const piece of pieces) {
    if (typeof piece === "function") piece(socket);
    else socket.write(typeof piece === "string" ? frame(piece) : piece);
  }
};
const flood = (one) => (socket) => {
  const block = Buffer.concat(Array(1000).fill(one));
  const pour = () => socket.write(block, (error) => error || setImmediate(pour));
  pour();
};

const behaviours = {
  mute: () => {},
  notHttp: (socket) => socket.write(Buffer.alloc(4096, 0xfe)),
  noUpgrade: (socket) => socket.end("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"),
  silentAfterUpgrade: sends(),
  silentAfterOpen: sends(OPEN),
  silentAfterJoin: sends(...JOINED),
  wrongHandshake: sends('0{"pingInterval":"soon","pingTimeout":[]}'),
  wrongWelcome: sends(OPEN, '40{"sid":7}'),
  refusal: sends(OPEN, '44{"message":"no"}'),
  garbagePackets: sends(...JOINED, "", "x", "4", "42", "42[", '42/other,["bad"]', "43[]", '451-["bad"]', OPEN,
                        '40{"sid":"again"}', frame('42["bad"]', BINARY), '4217["alive",{}]'),
  wrongTypes: sends(...JOINED, "42{}", "42[]", "42[1,2]", "42null", '42"bad"', '42["bad",1e999]', ALIVE),
  deepNesting: sends(...JOINED, `42["bad",${"[".repeat(400000)}${"]".repeat(400000)}]`, ALIVE),
  garbageFrames: sends(...JOINED, Buffer.alloc(64, 0xff)),
  invalidUtf8: sends(...JOINED, frame(Buffer.from([0x34, 0x32, 0xc3, 0x28]))),
  oversizedFrame: sends(...JOINED, header(2 ** 40)),
  resetInMidFrame: sends(...JOINED, header(100), Buffer.from("42["), (socket) =>
    socket.once("data", () => socket.resetAndDestroy())),
  eventFlood: sends(...JOINED, flood(frame(ALIVE))),
  pingFlood: sends(...JOINED, flood(frame("", PING))),
};

const server = net.createServer((socket) => {
  socket.on("error", () => {});
  socket.once("data", (request) => behaviours[String(request).match(/^GET \/(\w+)/)[1]](socket, String(request)));
});
obey({});
listen(server, 0);
