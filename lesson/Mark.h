#pragma once

// What a label's background says, rather than the colour that says it: the window resolves each
// mark to its colour (yellow, light orange, the resting colour), so that the trace, the narration
// and any palette of our own read the same meaning.
enum class Mark {
    None,
    // Just assigned or advanced; for a listing line, the line executing.
    Assigned,
    // Being read or compared.
    Read,
};
