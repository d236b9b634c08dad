/* The scanner library's test device makes its reader thread cancellable at any instruction and
   cancels it as soon as the last bytes are read, which can be while the thread still frees its
   picture buffer: the thread then keeps its malloc arena locked, its own exit waits for that lock
   and the scan's end waits for the thread, for ever. Defined in a test program or preloaded into
   scanimage, this keeps such a thread cancellable only where it waits (its writes to the pipe), where
   it holds nothing; a thread that has written everything just ends. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <pthread.h>

typedef int (*SetCancelType)(int, int*);

int pthread_setcanceltype(int type, int* old)
{
    static SetCancelType real;
    SetCancelType next = __atomic_load_n(&real, __ATOMIC_ACQUIRE);
    if (!next) {
        next = (SetCancelType)dlsym(RTLD_NEXT, "pthread_setcanceltype");
        __atomic_store_n(&real, next, __ATOMIC_RELEASE);
    }
    return next(type == PTHREAD_CANCEL_ASYNCHRONOUS ? PTHREAD_CANCEL_DEFERRED : type, old);
}

/* Referenced by the test programs that scan, so the definition above is linked into them. */
int zelk_deferred_cancel_linked(void) { return 1; }
