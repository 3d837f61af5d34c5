#ifndef TESTS_ENGINE_DELETIONWATCH_H
#define TESTS_ENGINE_DELETIONWATCH_H

// Tells whether an object has been deleted, without touching it. The test
// executable that links DeletionWatch.cpp replaces the global operator
// delete, which reports every address it frees to the live watches; under
// AddressSanitizer, which must keep its own allocator, the freed memory's
// poisoning tells instead.
class DeletionWatch {
public:
    explicit DeletionWatch(void const* watched);
    ~DeletionWatch();
    DeletionWatch(const DeletionWatch&) = delete;
    DeletionWatch& operator=(const DeletionWatch&) = delete;

    bool Deleted() const;

private:
    int slot_;  // index into the table of watched addresses
};

#endif // TESTS_ENGINE_DELETIONWATCH_H
