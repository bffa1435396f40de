// A real Socket.IO server that a test scripts; tests/support/socket_io_server.h drives it.
//   node socket_io_server.js '{"port": 0, "pingInterval": 25000, "pingTimeout": 20000, "tlsFolder": ""}'
// Over plain HTTP it answers /status/<code> with that status.
const fs = require("fs");
const { Server } = require("socket.io");
const { listen, obey, report } = require("./control");

const { port, pingInterval, pingTimeout, tlsFolder } = JSON.parse(process.argv[2]);

function answerPage(request, response) {
  response.writeHead(Number(request.url.match(/^\/status\/(\d+)$/)?.[1] ?? 404)).end("A page");
}

const readPem = (name) => fs.readFileSync(`${tlsFolder}/${name}.pem`);
const web = tlsFolder
  ? require("https").createServer({ key: readPem("key"), cert: readPem("cert") }, answerPage)
  : require("http").createServer(answerPage);
const io = new Server(web, { path: "/publish/", transports: ["websocket"], pingInterval, pingTimeout });
const replies = new Map();
// Events at whose first arrival the transport is cut, as a network would, with no goodbye of either protocol.
const cuts = new Set();
let refusal = "";

io.use((socket, next) => {
  report({ type: "attempt" });
  next(refusal ? new Error(refusal) : undefined);
});

io.on("connection", (socket) => {
  report({ type: "connect", id: socket.id, query: socket.handshake.query });
  socket.conn.transport.socket.on("close", (code) => report({ type: "close", code }));
  socket.conn.on("heartbeat", () => report({ type: "heartbeat" }));
  socket.on("disconnect", (reason) => report({ type: "disconnect", reason }));
  socket.onAny((event, data) => {
    report({ type: "event", event, data, id: socket.id });
    if (cuts.delete(event)) socket.conn.request.socket.destroy();
    for (const reply of replies.get(event) ?? []) socket.emit(reply.event, reply.data);
  });
});

obey({
  emit: ({ event, data }) => io.emit(event, data),
  reply: (reply) => replies.set(reply.to, [...(replies.get(reply.to) ?? []), reply]),
  drop: () => io.sockets.sockets.forEach((socket) => socket.conn.close()),
  dismiss: () => io.disconnectSockets(),
  cut: ({ at }) => cuts.add(at),
  refuse: ({ message }) => (refusal = message),
});
listen(web, port);
