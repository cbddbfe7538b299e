#pragma once
/* A plain C view of one messenger endpoint and its loop, for plug-in libraries that may be
 * built apart from the host (another compiler or C++ runtime): only C types and function
 * pointers cross the boundary. Every piece of user data handed over comes with a release
 * function, which the other side calls exactly once when it no longer needs the data (after
 * the last run, or when cancelled, replaced or torn down); release may be NULL.
 */

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct VantorReply VantorReply; /* one pending answer, owned by the side that answers */

typedef void (*VantorRunFn)(void* data);
typedef void (*VantorReleaseFn)(void* data);
typedef void (*VantorReplyFn)(void* data, const uint8_t* reply, size_t size);
typedef void (*VantorMessageFn)(void* data, const uint8_t* message, size_t size, VantorReply* reply);

typedef struct VantorMessengerApi {
    /* sizeof(VantorMessengerApi) as the providing side knows it; fields are only ever added. */
    uint32_t struct_size;
    void* context;

    /* Sends `message` on the zero-terminated UTF-8 `channel`. `on_reply` (may be NULL) runs on
     * the loop with the answer, which is empty when nobody handles the channel. */
    void (*send)(void* context, const char* channel, const uint8_t* message, size_t size,
                 VantorReplyFn on_reply, VantorReleaseFn release, void* data);
    /* Serves `channel` with `handler` (NULL stops serving). The handler runs on the loop and must
     * pass its VantorReply to respond() exactly once, at once or later. */
    void (*set_message_handler)(void* context, const char* channel, VantorMessageFn handler,
                                VantorReleaseFn release, void* data);
    /* Answers and frees `reply`; safe from any thread. size 0 is the not-implemented answer. */
    void (*respond)(VantorReply* reply, const uint8_t* bytes, size_t size);

    /* The loop: post is safe from any thread; the timer functions run on the loop thread. */
    void (*post)(void* context, VantorRunFn run, VantorReleaseFn release, void* data);
    uint64_t (*start_timer)(void* context, int64_t delay_ms, VantorRunFn run, VantorReleaseFn release,
                            void* data);
    void (*cancel_timer)(void* context, uint64_t timer);
    int64_t (*now_ms)(void* context);
} VantorMessengerApi;

#ifdef __cplusplus
}  // extern "C"

#include <memory>

#include "runtime/messenger.h"

namespace runtime {

// The providing side: a C table over `messenger` and its loop, valid while the messenger lives.
VantorMessengerApi messengerCApi(Messenger& messenger);

// The plug-in side: a Messenger (with its EventLoop) over a C table. Returns nothing when the
// table is too old or incomplete.
std::unique_ptr<Messenger> messengerFromCApi(const VantorMessengerApi* api);

}  // namespace runtime
#endif
