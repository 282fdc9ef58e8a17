// Registers the start-up pictures built into the binary ("builtin/builtin.json" and its PNGs).
#pragma once

void registerBuiltinArt();
