#pragma once

// An engine flag changed for the length of one operation and set back to
// its old value on every way out.
class CEngineFlagScope
{
public:
    CEngineFlagScope(int (*get)(), void (*set)(int), int value) : m_set(set), m_old(get()) { set(value); }
    ~CEngineFlagScope() { m_set(m_old); }
    CEngineFlagScope(const CEngineFlagScope&) = delete;
    CEngineFlagScope& operator=(const CEngineFlagScope&) = delete;

private:
    void (*m_set)(int);
    int m_old;
};
