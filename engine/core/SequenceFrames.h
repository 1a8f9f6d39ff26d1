#pragma once
// Memory for the frames of sequences. A sequence's coroutine frame is allocated each time it
// starts; a fight starts the same few sequences over and over (a push on every blow, a
// knock-down, a camera shake), so freed frames are kept by size and handed out again instead
// of going back to the heap. Frames above kMaxPooledBytes use the heap directly.
#include <array>
#include <cstddef>
#include <new>

namespace engine {

class SequenceFrames {
public:
    static constexpr std::size_t kGranule = 64;
    static constexpr std::size_t kMaxPooledBytes = 4096;

    static void* allocate(std::size_t bytes) {
        if (bytes == 0 || bytes > kMaxPooledBytes || listsGone()) return ::operator new(bytes);
        const std::size_t index = classOf(bytes);
        FreeFrame*& head = lists().heads[index];
        if (FreeFrame* frame = head) {
            head = frame->next;
            return frame;
        }
        return ::operator new((index + 1) * kGranule);
    }

    static void release(void* frame, std::size_t bytes) noexcept {
        if (!frame) return;
        if (bytes == 0 || bytes > kMaxPooledBytes || listsGone()) {
            ::operator delete(frame);
            return;
        }
        FreeFrame*& head = lists().heads[classOf(bytes)];
        head = new (frame) FreeFrame{head};
    }

private:
    static constexpr std::size_t kClasses = kMaxPooledBytes / kGranule;

    // A freed frame holds the link to the next free one of its size.
    struct FreeFrame {
        FreeFrame* next;
    };
    // Per thread, so that no lock is taken: a world runs on one thread. A frame freed on
    // another thread than the one that made it simply joins that thread's lists.
    struct FreeLists {
        std::array<FreeFrame*, kClasses> heads{};
        ~FreeLists() {
            listsGone() = true;
            for (FreeFrame* head : heads)
                while (head) {
                    FreeFrame* next = head->next;
                    ::operator delete(static_cast<void*>(head));
                    head = next;
                }
        }
    };
    static FreeLists& lists() {
        thread_local FreeLists instance;
        return instance;
    }
    // Set once the thread's lists are gone (a sequence freed during the thread's last
    // destructors): frames then go straight to the heap. Plain data, so it outlives them.
    static bool& listsGone() {
        thread_local bool gone = false;
        return gone;
    }
    static std::size_t classOf(std::size_t bytes) { return (bytes + kGranule - 1) / kGranule - 1; }
};

}  // namespace engine
