#include "framework/files/FileNotices.h"

#include <deque>

namespace Corvane::Tumbra2::FileNotices {
namespace {

std::deque<FileNotice>& Queue()
{
    static std::deque<FileNotice> queue;
    return queue;
}

}  // namespace

void Post(FileNotice notice)
{
    Queue().push_back(std::move(notice));
}

std::optional<FileNotice> Take()
{
    if (Queue().empty())
        return std::nullopt;
    FileNotice notice = std::move(Queue().front());
    Queue().pop_front();
    return notice;
}

}  // namespace Corvane::Tumbra2::FileNotices
