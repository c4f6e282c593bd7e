#pragma once

namespace foundation {

/// A map that is stored as two parallel lists.
template <class TKey, class TValue>
class SerializableDictionary : public std::map<TKey, TValue> {
public:
    struct Image {
        std::vector<TKey> keys;
        std::vector<TValue> values;
    };

    using std::map<TKey, TValue>::map;

    Image Serialize() const {
        Image image;
        for (const auto& [key, value] : *this) {
            image.keys.push_back(key);
            image.values.push_back(value);
        }
        return image;
    }

    void Deserialize(const Image& image) {
        this->clear();
        if (image.keys.size() != image.values.size()) {
            throw std::invalid_argument(
                fmt::format("there are {} keys and {} values after deserialization. Make sure that both key and value "
                            "types are serializable.",
                            image.keys.size(), image.values.size()));
        }
        for (size_t i = 0; i < image.keys.size(); ++i) {
            if (!this->emplace(image.keys[i], image.values[i]).second) {
                throw std::invalid_argument(fmt::format("The key at index {} is there twice", i));
            }
        }
    }
};

}  // namespace foundation
