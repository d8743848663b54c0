#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace core {

// Free lists of small blocks by size class. Copying a run state makes thousands of
// tiny arrays (every encoded number is one); recycling their blocks keeps a copy
// well inside a frame. Lists are per thread, so no lock is needed and a block freed
// on another thread simply joins that thread's list.
class SmallBlocks {
public:
    static constexpr std::size_t kGrain = 16;
    static constexpr std::size_t kClasses = 16;  // blocks of 16, 32, ... 256 bytes
    static constexpr std::size_t kMaxKept = 1 << 14;

    static void* allocate(std::size_t bytes) {
        std::size_t c = classOf(bytes);
        if (c >= kClasses || phase() == Phase::Gone) return ::operator new(c >= kClasses ? bytes : (c + 1) * kGrain);
        Lists& lists = local();
        if (void* block = lists.head[c]) {
            lists.head[c] = *static_cast<void**>(block);
            --lists.kept[c];
            return block;
        }
        return ::operator new((c + 1) * kGrain);
    }

    static void release(void* block, std::size_t bytes) noexcept {
        std::size_t c = classOf(bytes);
        if (c >= kClasses || phase() != Phase::Alive || local().kept[c] >= kMaxKept) {
            ::operator delete(block);
            return;
        }
        Lists& lists = local();
        *static_cast<void**>(block) = lists.head[c];
        lists.head[c] = block;
        ++lists.kept[c];
    }

private:
    struct Lists {
        void* head[kClasses] = {};
        std::size_t kept[kClasses] = {};
        Lists() { phase() = Phase::Alive; }
        ~Lists() {
            phase() = Phase::Gone;
            for (void* block : head) {
                while (block) ::operator delete(std::exchange(block, *static_cast<void**>(block)));
            }
        }
    };
    static std::size_t classOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }
    // Values that outlive the thread's lists (statics destroyed at exit) go straight
    // to the general allocator; a plain enum survives the lists' destruction.
    enum class Phase { Unborn, Alive, Gone };
    static Phase& phase() {
        thread_local Phase current = Phase::Unborn;
        return current;
    }
    static Lists& local() {
        thread_local Lists lists;
        return lists;
    }
};

// A standard allocator over SmallBlocks, for the entry lists of arrays.
template <class T>
struct SmallBlockAllocator {
    using value_type = T;
    SmallBlockAllocator() = default;
    template <class U>
    SmallBlockAllocator(const SmallBlockAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(SmallBlocks::allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { SmallBlocks::release(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const SmallBlockAllocator<U>&) const {
        return true;
    }
};

}  // namespace core
