/*
 * Defines the shared game variables, zeroes them, steps the common enemy animation and writes the
 * block out as JSON text. Definitions, clearing and JSON each expand the list in state.h with
 * their own pair of macros, so a variable added there reaches all three without an edit here. The
 * AppendJson overloads pick the text form by the variable's type.
 */
#include "shell/state.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace wimbolt {

// The empty braces give numbers the value 0 and value-initialise each array element.
#define WIMBOLT_DEFINE_VAR(type, name) type name{};
#define WIMBOLT_DEFINE_ARRAY(type, name, n) type name[n]{};
WIMBOLT_STATE_BLOCK(WIMBOLT_DEFINE_VAR, WIMBOLT_DEFINE_ARRAY)
#undef WIMBOLT_DEFINE_VAR
#undef WIMBOLT_DEFINE_ARRAY

void ClearStateBlock() {
#define WIMBOLT_CLEAR_VAR(type, name) name = type{};
// The loop takes elements by reference; a copy would leave the array unchanged.
#define WIMBOLT_CLEAR_ARRAY(type, name, n) \
  for (auto& element : name) element = type{};
  WIMBOLT_STATE_BLOCK(WIMBOLT_CLEAR_VAR, WIMBOLT_CLEAR_ARRAY)
#undef WIMBOLT_CLEAR_VAR
#undef WIMBOLT_CLEAR_ARRAY
}

// Frame 2 is reached from both sides, so enemyAnimFalling remembers the direction. From frame 1
// with the flag at 0, four calls give 2, 3, 2, 1 and the flag is 0 again. Frame 0, as
// ClearStateBlock leaves it, matches no branch and stays 0 until other code sets a frame.
void StepEnemyAnimFrame() {
  if (enemyAnimFrame == 1) {
    enemyAnimFrame = 2;
  } else if (enemyAnimFrame == 2) {
    if (enemyAnimFalling == 0) {
      enemyAnimFrame = 3;
      enemyAnimFalling = 1;
    } else {
      enemyAnimFrame = 1;
      enemyAnimFalling = 0;
    }
  } else if (enemyAnimFrame == 3) {
    enemyAnimFrame = 2;
  }
}

namespace {

void AppendJson(std::string& out, int32_t v) { out += std::to_string(v); }
void AppendJson(std::string& out, int8_t v) { out += std::to_string(int(v)); }
void AppendJson(std::string& out, uint8_t v) { out += std::to_string(int(v)); }
void AppendJson(std::string& out, float v) {
  // JSON has no notation for infinity or NaN, so both become null.
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[64];
  // Nine significant digits are enough to read back the same float; 0.1f is written as
  // 0.100000001.
  std::snprintf(buf, sizeof buf, "%.9g", double(v));
  out += buf;
}
void AppendJson(std::string& out, const Text& t) {
  out += '"';
  for (char16_t c : t) {
    if (c == u'"' || c == u'\\') {
      out += '\\';
      out += char(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += char(c);
    } else {
      // A 16-bit unit takes at most four hex digits, so the escape is six characters plus the
      // terminator. A character outside the 16-bit range is stored as two units and gives two
      // escapes, which is how JSON expects it.
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
      out += buf;
    }
  }
  out += '"';
}

}  // namespace

std::string StateBlockJson() {
  std::string out;
  bool first = true;
  // Puts the comma before every member but the first, so the text neither starts nor ends with
  // one.
  auto key = [&](const char* name) {
    if (!first) out += ',';
    first = false;
    out += '"';
    out += name;
    out += "\":";
  };
// The variable's own name becomes the JSON key, so renaming it in the list renames it in the
// output. The expansion sits inside this function, where a block variable called out, first, key
// or i would be hidden by the local one.
#define WIMBOLT_JSON_VAR(type, name) \
  key(#name);                        \
  AppendJson(out, name);
#define WIMBOLT_JSON_ARRAY(type, name, n) \
  key(#name);                             \
  out += '[';                             \
  for (int i = 0; i < n; ++i) {           \
    if (i) out += ',';                    \
    AppendJson(out, name[i]);             \
  }                                       \
  out += ']';
  WIMBOLT_STATE_BLOCK(WIMBOLT_JSON_VAR, WIMBOLT_JSON_ARRAY)
#undef WIMBOLT_JSON_VAR
#undef WIMBOLT_JSON_ARRAY
  return out;
}

}  // namespace wimbolt
