#pragma once

namespace kit {

/// Scrambles save files so that they cannot be edited in a text editor. It is not encryption.
class DataSecurity {
public:
    explicit DataSecurity(int key) : _key(key) {}

    std::string Encrypt(std::string data, bool ignoreCrypt = false) const;
    std::string Decrypt(std::string bytes) const { return Encrypt(std::move(bytes)); }
    int Crypt(int input) const { return input ^ _key; }

private:
    int _key;
};

}  // namespace kit
