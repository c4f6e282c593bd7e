/*
 * XORs each byte with one key, so a second pass undoes the first.
 */
#include "kit/data/DataSecurity.h"

namespace kit {

std::string DataSecurity::Encrypt(std::string data, bool ignoreCrypt) const {
    if (ignoreCrypt) return data;
    for (char& byte : data) byte = static_cast<char>(Crypt(byte));
    return data;
}

}  // namespace kit
