#ifndef ENGINE_KEYBOARD_H
#define ENGINE_KEYBOARD_H

// The key table: one held/not-held slot per SDL 1.2 key symbol, 0 to 321.
class Keyboard {
public:
    static const int KEY_COUNT = 322;

    static Keyboard* GetInstance();

    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    ~Keyboard();

    // Symbols outside the table are ignored; they read as not held.
    void SetKeyState(int key, bool down);
    bool GetIsDown(int key);
    bool GetIsUp(int key);

private:
    Keyboard();

    static Keyboard* thisKeyboard_;

    int keyStates_[KEY_COUNT];  // 1 while the key is held
};

#endif // ENGINE_KEYBOARD_H
