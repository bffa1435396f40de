// What every peer shares: it takes commands as JSON lines on standard input, reports as JSON lines on
// standard output, and ends when its input does, so that it never outlives its test.
const readline = require("readline");

exports.report = (entry) => console.log(JSON.stringify(entry));

exports.obey = (commands) =>
  readline
    .createInterface({ input: process.stdin })
    .on("line", (line) => {
      const command = JSON.parse(line);
      commands[command.do](command);
      exports.report({ type: "done" });
    })
    .on("close", () => process.exit());

exports.listen = (server, port) =>
  server.listen(port, "127.0.0.1", () => exports.report({ type: "listening", port: server.address().port }));
