#pragma once

#include <string>
#include <string_view>

// A name as a terminal may show it: as it is when it holds only letters, digits and
// "%+,-./:=@_" (any script's letters included); otherwise quoted as a shell reads it back,
// `'my file'`, with every control character, every byte that is not UTF-8 and every
// character that turns the writing direction as `$'\033'`, so that a name can neither steer
// the terminal nor pass for a line of the program's own. Pasted into a shell, it names the
// same bytes.
std::string quotedForTerminal(std::string_view bytes);

// Whether the bytes are UTF-8 throughout, with no overlong form and no surrogate.
bool validUtf8(std::string_view bytes);
