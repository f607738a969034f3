// vendor.lsl -- a tip jar that thanks payers and counts visitors.
/* TODO: store the totals in linkset data
   so they survive a script reset. */

integer gTotal = 0;
integer gListener;
integer CHANNEL = -7734;
float RATE = 2.5;
string gOwnerName;
key gLastPayer = NULL_KEY;
vector TEXT_COLOR = <1.0, 0.8, 0.2>;
rotation SPIN = ZERO_ROTATION;
list gVisitors = [];

updateText()
{
    string text = gOwnerName + "'s tip jar\n" + (string)gTotal + " L$ so far";
    llSetText(text, TEXT_COLOR, 1.0);
}

integer isNewVisitor(key id)
{
    if (llListFindList(gVisitors, [id]) == -1)
    {
        gVisitors += [id];
        if (llGetListLength(gVisitors) > 100)
            gVisitors = llDeleteSubList(gVisitors, 0, 0);
        return TRUE;
    }
    return FALSE;
}

default
{
    state_entry()
    {
        gOwnerName = llKey2Name(llGetOwner());
        llSetPayPrice(PAY_HIDE, [50, 100, 250, 0x1F4]);
        llTargetOmega(<0.0, 0.0, 1.0>, PI_BY_TWO * RATE, 1.0);
        gListener = llListen(CHANNEL, "", llGetOwner(), "");
        llSetTimerEvent(60.0);
        updateText();
    }

    money(key payer, integer amount)
    {
        gTotal += amount;
        gLastPayer = payer;
        llRegionSayTo(payer, PUBLIC_CHANNEL, "Thank you, \"" + llKey2Name(payer) + "\"!");
        updateText();
    }

    collision_start(integer n)
    {
        integer i;
        for (i = 0; i < n; ++i)
        {
            key who = llDetectedKey(i);
            if (isNewVisitor(who) && llDetectedType(i) & AGENT)
                llInstantMessage(who, "Welcome!");
        }
    }

    listen(integer channel, string name, key id, string message)
    {
        if (message == "reset") state resetting;
        else if (message == "report") jump report;
        return;
        @report;
        llOwnerSay("Total: " + (string)gTotal + ", visitors: " + (string)llGetListLength(gVisitors));
    }

    changed(integer change)
    {
        if (change & (CHANGED_OWNER | CHANGED_INVENTORY)) llResetScript();
    }
}

state resetting
{
    state_entry()
    {
        gTotal = 0;
        llOwnerSay("Counter reset.");
        state default;
    }
}
