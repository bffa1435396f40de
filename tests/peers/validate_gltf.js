// Prints what the glTF validator holds against each file named, and fails if there is any error.
const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

async function check(file) {
  const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), {
    externalResourceFunction: async (uri) =>
      new Uint8Array(fs.readFileSync(path.resolve(path.dirname(file), decodeURIComponent(uri)))),
  });
  for (const issue of report.issues.messages.filter((message) => message.severity === 0)) {
    console.error(`${file}: ${issue.pointer}: ${issue.message}`);
    process.exitCode = 1;
  }
}

(async () => {
  for (const file of process.argv.slice(2)) await check(file);
})();
