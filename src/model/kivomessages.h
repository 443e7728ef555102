#pragma once

// Qt's picture decoders print their own complaints about damaged data
// ("Corrupt JPEG data", "libpng warning: ..."). A damaged file is refused
// with one clear message of ours, so those complaints must not reach the
// console on their own.

enum class TMessageRoute {
    // The GUI programs: Qt's messages go to the debug output as usual, but the
    // decoders' complaints come as debug messages, never as warnings.
    Program,
    // kivo-tool: standard error carries only the tool's own lines. Qt's
    // messages are dropped (fatal ones excepted), and what the picture
    // libraries print past Qt goes nowhere, unless KIVO_DEBUG is set in the
    // environment, which lets it all through for a developer. Only for a
    // program that decodes pictures on one thread.
    Tool,
};

// Installs the routing for the whole process; called once, early, by main().
void InstallMessageRoute(TMessageRoute route);

// While one of these lives on a thread, the messages Qt prints on that thread
// come from decoding a picture of a file (see above).
class TDecoderMessages
{
public:
    TDecoderMessages();
    ~TDecoderMessages();
    TDecoderMessages(const TDecoderMessages &) = delete;
    TDecoderMessages &operator=(const TDecoderMessages &) = delete;

    // Whether the current thread is decoding a picture.
    static bool active();
};
