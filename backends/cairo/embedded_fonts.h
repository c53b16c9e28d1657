// The game's one typeface, compiled into the binary (regular and bold), so no font is read at run time.
#pragma once

namespace fonts {

extern const unsigned char regular[];
extern const unsigned long regular_size;
extern const unsigned char bold[];
extern const unsigned long bold_size;

}  // namespace fonts
