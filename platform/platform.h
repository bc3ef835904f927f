// The game's platform layer: window, drawing screen and numbered sprites,
// numbered sounds, keyboard, text files, time, random numbers and text helpers.
// Two backends share this interface and the software compositor: SDL2 for the
// shipped game and a headless one for the test driver.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace wimbolt {

// Texts are UTF-16 in memory, as the game keeps them.
using Text = std::u16string;

// ---- colours and frames --------------------------------------------------
constexpr int kScreenWidth = 800;
constexpr int kScreenHeight = 551;
constexpr int kMaxSpriteNumber = 9000;  // sprite numbers 0..8999

// r + g*256 + b*65536
uint32_t MakeColour(int r, int g, int b);

// ---- window ----------------------------------------------------------------
constexpr int kCloseRequest = 13116;  // PollWindowEvent's code for a close request

void OpenMainWindow(int clientWidth, int clientHeight, const Text& caption);
void SetMainWindowTitle(const Text& title);
// Handles at most one pending window event and returns its code
// (kCloseRequest for a close request, 0 when nothing was pending).
int PollWindowEvent();
bool WindowExists();
int WindowLeft();
int WindowTop();

// ---- drawing screen --------------------------------------------------------
// Opens (or reopens) the 800 x 551 drawing screen; every sprite is discarded.
void OpenScreenInWindow(int width, int height);
void CloseScreen();
void ClearFrame(uint32_t colour);
// Shows the composed frame and waits for the vertical retrace.
void PresentFrame();
// The composed frame, 800 x 551 pixels of 0x00RRGGBB (for tests and captures).
const uint32_t* FramePixels();

// ---- sprites ---------------------------------------------------------------
struct DrawTarget;  // opaque: a sprite opened for drawing

// Creates sprite n, w x h, all black (transparent); replaces an existing one.
// Returns false when it cannot be created (bad number or size).
bool NewSprite(int n, int w, int h);
// Sets aside sprite n's pixel memory for a w x h picture before it is first
// built, so that the first title entry of a run plots into memory that is
// already there, as every later entry does. Changes nothing that is drawn.
void ReserveSpritePixels(int n, int w, int h);
bool SpriteExists(int n);
// The target for drawing into sprite n, or nullptr when there is none.
DrawTarget* SpriteDrawTarget(int n);
// Opens drawing on the target: non-zero when open, 0 for a null target.
int BeginDrawing(DrawTarget* target);
// Sets pixel (x, y) of the open drawing; the form without a colour plots
// the front colour, white. Does nothing with no drawing open or off the sprite.
void PlotPixel(int x, int y, uint32_t colour);
void PlotPixel(int x, int y);
// Fills a circle centred on (cx, cy), clipped to the open drawing.
void FillCircle(int cx, int cy, int radius, uint32_t colour);
// Closes the drawing: exactly-black pixels become transparent, others opaque.
void EndDrawing();
// Creates sprite n from PNG data; black becomes transparent.
bool LoadSpriteFromImage(int n, const unsigned char* data, size_t size);

// Draws a sprite by its top-left corner, black see-through, clipped.
void DrawSprite(int n, int x, int y);
void DrawSprite(int n, int x, int y, int opacity);
// The tint replaces the colour of every visible pixel.
void DrawSprite(int n, int x, int y, int opacity, uint32_t tint);
// Draws every pixel, transparent ones as black.
void DrawSpriteOpaque(int n, int x, int y);
// Sets the displayed size of sprite n (nearest neighbour) until it is rebuilt.
void ScaleSprite(int n, int w, int h);
// Strict overlap of the displayed rectangles; false when either is missing.
bool SpritesOverlap(int a, int x1, int y1, int b, int x2, int y2);

// Read access for tests and the sprite dump.
int SpriteWidth(int n);           // created width, 0 when missing
int SpriteHeight(int n);          // created height, 0 when missing
int SpriteDisplayWidth(int n);
int SpriteDisplayHeight(int n);
// 0xAARRGGBB: alpha 0 transparent, 255 opaque.
uint32_t SpritePixel(int n, int x, int y);
int SpriteCount();

// ---- sound -----------------------------------------------------------------
constexpr int kMixRate = 44100;

// A WAV file whose length is read from its RIFF header.
bool LoadSoundFromMemory(int n, const unsigned char* data);
// An Ogg Vorbis stream of the given byte length, decoded completely.
bool LoadSoundFromMemory(int n, const unsigned char* data, size_t size);
// Decodes several Ogg Vorbis streams side by side, one worker each.
struct SoundBlock { int number; const unsigned char* data; size_t size; };
void LoadOggSoundsParallel(const SoundBlock* blocks, int count);
void StartSound(int n, bool looped = false);
void HaltSound(int n);
void SetSoundVolume(int n, int volume);
bool SoundExists(int n);
bool SoundPlaying(int n);
int SoundChannels(int n);
size_t SoundFrames(int n);
// Mixes `frames` stereo frames of everything playing into out (interleaved).
void MixSound(int16_t* out, int frames);
void CloseSound();

// ---- keyboard ----------------------------------------------------------------
// Scan codes, as the game tests them.
enum : int {
  KEY_ESCAPE = 0x01, KEY_BACKSPACE = 0x0E, KEY_RETURN = 0x1C, KEY_LCONTROL = 0x1D,
  KEY_SPACE = 0x39, KEY_P = 0x19, KEY_M = 0x32, KEY_S = 0x1F,
  KEY_NUMPADENTER = 0x9C, KEY_RCONTROL = 0x9D, KEY_PAUSE = 0xC5,
  KEY_UP = 0xC8, KEY_LEFT = 0xCB, KEY_RIGHT = 0xCD, KEY_DOWN = 0xD0,
};
// Scan code of letter 'A'..'Z', 0 for anything else.
int LetterScanCode(char letter);
void ReadKeyboard();
bool IsKeyDown(int scanCode);
void CloseKeyboard();

// ---- text files ----------------------------------------------------------------
// One file is open at a time, as the game uses them.
void CreateTextFile(const std::string& path);
void OpenTextFile(const std::string& path);
Text ReadTextLine();
void WriteTextLine(const Text& text);
// Writes out what is buffered and closes; false when the data did not reach the file.
bool CloseTextFile();

// ---- time, numbers and text -------------------------------------------------------
void SleepMs(int milliseconds);
// Uniform integer from min to max, both included (largest first, as the game calls it).
int RandomBetween(int max, int min);
void SeedRandom(uint64_t seed);
int64_t Truncate(double value);  // toward zero
Text FormatInt(int64_t value);
int64_t ParseInt(const Text& text);
Text TextSlice(const Text& text, int start, int length);
Text TextLeft(const Text& text, int n);
Text TextRight(const Text& text, int n);
int TextLength(const Text& text);
int CharCode(const Text& text);
Text CharToText(int code);
Text MakeSpaces(int n);
bool TextEquals(const Text& a, const Text& b);
Text FromUtf8(const std::string& s);
std::string ToUtf8(const Text& t);
// A file path as a message on the terminal shows it: control bytes, a
// backslash and bytes that are not well-formed UTF-8 are escaped (\t, \n,
// \r, \\, \xNN), so no byte of a path set from outside reaches the
// terminal raw; letters of any script stay as they are.
std::string ShownPath(const std::string& path);

// ---- services --------------------------------------------------------------------
// Backend start-up and release, in the order the game calls them.
void StartPlatform();
void ShutDownPlatform();

}  // namespace wimbolt

namespace wimbolt {
// Which file a path leads to: two paths lead to one file when their device
// and inode agree.
struct FileId {
  uint64_t device = 0, inode = 0;
  bool operator==(const FileId&) const = default;
};
// The file `path` leads to as it stands now, through its links; false when it
// leads to none.
bool IdOfPath(const std::string& path, FileId& id);
// Told the file an output opened, before anything is written: false keeps
// the file as it was.
using OutputCheck = bool (*)(const FileId& opened);
// A file the test driver writes (trace, PNG captures): a regular file,
// emptied, or a new one. Anything else in its place, such as a named pipe or
// a device, gives null rather than a wait or a write into it. errno says why
// it gives null (EINVAL for a file that is not a regular one). `mayWrite`,
// when given, is asked about the file opened, by whatever way the path led
// to it, before it is emptied: a file it refuses is closed untouched (and
// removed again where this open made it) and gives null with errno EEXIST.
std::FILE* CreateOutputFile(const std::string& path, OutputCheck mayWrite = nullptr);
// PNG captures, for the test driver; false, with errno saying why, when the
// file cannot be made or written (and, for a sprite, when it does not exist).
// A frame's picture is written only where `mayWrite` lets it, as
// CreateOutputFile says. `held`, when given, gets a descriptor of its own on
// the file written (close-on-exec; -1 where none could be had), for the
// caller to close.
bool WriteFramePng(const std::string& path, OutputCheck mayWrite = nullptr, int* held = nullptr);
bool WriteSpritePng(int n, const std::string& path);
// The screen the game is running, for the test driver's trace.
void NoteRunningScreen(const char* name);
// Ends the record of the frame pass under way (between screens and at exit).
void EndFramePass();
}  // namespace wimbolt
