// Put before the module's own script: its WebAssembly is inside it, as a
// data: address, which Emscripten's loader would fetch, a trip through the
// browser's network stack at every start of the module, before it decodes
// it. With no fetch to call in the module's scope, it decodes it at once.
var fetch;
