#pragma once

#include "core/cells.h"

#include <string_view>

// The Arecibo radio message of 1974: 1679 bits, 73 lines of 23 bits, as 420 hex digits
// (the last bit is fill).
extern const std::string_view areciboHex;

// Decodes the message into `cells` and repeats it with the period 4 x digits - 1 (1679)
// up to cell 4000. Cell 1679 first gets the fill bit and is then overwritten by cell 0.
void decodeArecibo(std::string_view hex, Cells& cells);
