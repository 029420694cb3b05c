// A pet's care values: numbers from 0 to a maximum that grows with its level, each read as a stage.
#pragma once

#include <string>

namespace tamsel {

class IPetCareState {
public:
    virtual ~IPetCareState() = default;

    virtual int mMax() const = 0;
    virtual void SetMax(int max) = 0;
    virtual int mValue() const = 0;
    /// Both keep the value between 0 and the maximum.
    virtual void SetValue(int value) = 0;
    virtual void AddValue(int add) = 0;
    /// From 1, the worst, upwards; -1 while the value lies above a maximum that was lowered.
    virtual int GetStage() const = 0;
    virtual std::string GetStageName() const = 0;
};

class BaseCareState : public IPetCareState {
public:
    static constexpr float PERCENT10 = 0.1f, PERCENT20 = 0.2f, PERCENT30 = 0.3f, PERCENT40 = 0.4f;
    static constexpr float PERCENT60 = 0.6f, PERCENT80 = 0.8f;
    /// The stage of a need that is well met.
    static constexpr int BestStage = 4;

    int mMax() const final { return _max; }
    void SetMax(int max) final { _max = max; }
    int mValue() const final { return _value; }
    void SetValue(int value) final;
    void AddValue(int add) final { SetValue(_value + add); }
    int GetStage() const override { return 0; }
    std::string GetStageName() const override { return {}; }
    virtual void InitMaxValue(int /*level*/) {}

    bool CheckInValid() const { return _value < 0 || _value > _max; }
    bool IsFull() const { return _value >= _max; }
    int Missing() const { return _max - _value; }
    /// From 0 to 1.
    float GetPercent() const;
    /// Sets the value to the upper end of a need's stage.
    void SetValueByStage(int stage);

    std::string mName;

protected:
    bool IsBelow(float share) const { return static_cast<float>(_value) < static_cast<float>(_max) * share; }

private:
    int _max = 0, _value = 0;
};

/// One of the four needs, which have the stages 1 to 4.
class NeedState : public BaseCareState {
public:
    int GetStage() const final;
};

class EatState final : public NeedState {
public:
    void InitMaxValue(int level) override;
};

class DrinkState final : public NeedState {
public:
    void InitMaxValue(int level) override;
};

class CleanState final : public NeedState {
public:
    void InitMaxValue(int level) override;
};

class EmotionState final : public NeedState {
public:
    void InitMaxValue(int level) override;
    /// Also the sprite of the mood.
    std::string GetStageName() const override;
};

class HealthState final : public BaseCareState {
public:
    void InitMaxValue(int level) override;
    int GetStage() const override;
};

class AffectionState final : public BaseCareState {
public:
    int GetStage() const override;
};

class CharacterState final : public BaseCareState {};

}  // namespace tamsel
