#pragma once
// What every page of the settings window offers next to its widget base: reload, leave, revert,
// save and retranslate, and the modified flag. A plain second base: the window reaches it with a
// dynamic cross-cast from the page's widget, which fails for widgets that are not pages. Pages are
// destroyed through their widget base, never through this interface.

class ConfigPage
{
public:
    explicit ConfigPage(int tag = 0) : m_tag(tag) {}

    // Reads the page's state again from Option.ini or the device.
    virtual void reload() {}
    // The window leaves the page for another one.
    virtual void deactivate() {}
    virtual void revert()
    {
        setModified(false);
        reload();
    }
    virtual void save() {}
    // Sets every text again after a language change.
    virtual void retranslateUI() {}
    virtual bool isModified() const { return m_modified; }
    virtual void setModified(bool modified) { m_modified = modified; }

protected:
    ~ConfigPage() = default;

private:
    int m_tag;
    bool m_modified = false;
};
