#pragma once

namespace foundation {

/// A key-value store. An absent key reads as empty or zero.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    virtual std::string GetString(std::string_view key) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    /// Stores the sum and gives it.
    virtual float AppendFloat(std::string_view key, float value) = 0;
    virtual int GetInt(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual int AppendInt(std::string_view key, int value) = 0;
    virtual void AllClear() = 0;
};

/// The preferences as such a store; clearing it clears them for the whole game.
class DataProvider final : public IDataProvider {
public:
    std::string GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view value) override;
    float GetFloat(std::string_view key) const override;
    void SetFloat(std::string_view key, float value) override;
    float AppendFloat(std::string_view key, float value) override;
    int GetInt(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    int AppendInt(std::string_view key, int value) override;
    void AllClear() override;
};

}  // namespace foundation
