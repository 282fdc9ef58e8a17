// Registers the data files built into the binary (levels, character and interface-text files).
#pragma once

void registerEmbeddedContent();
