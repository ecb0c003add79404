#pragma once
// Replies of xcb are malloc'd and freed by the caller: held in a unique_ptr that frees them.

#include <cstdlib>
#include <memory>

namespace Platform {

template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
XcbReply<Reply> take(Reply* reply)
{
    return XcbReply<Reply>(reply, &std::free);
}

} // namespace Platform
