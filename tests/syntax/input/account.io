#!/usr/bin/env io
// A bank account with a transaction log.
/* TODO: persist the log
   between runs */

Account := Object clone do(
    balance ::= 0
    owner ::= "nobody"
    log := nil

    init := method(
        self log := list()
    )

    deposit := method(amount,
        if(amount <= 0, Exception raise("deposit must be positive"))
        balance = balance + amount
        log append(list("deposit", amount))
        self
    )

    withdraw := method(amount,
        (amount > balance) ifTrue(
            return Exception raise("insufficient funds: #{balance}")
        )
        balance = balance - amount
        log append(list("withdraw", amount))
        self
    )

    report := method(
        log foreach(i, entry,
            writeln(i, ": ", entry at(0), " ", entry at(1))
        )
        "Balance of \"#{owner}\":\t#{balance}\n" interpolate print
    )
)

Savings := Account clone do(
    rate := 0.025
    addInterest := method(
        deposit(balance * rate)
    )
)

acct := Savings clone setOwner("Ada")
acct deposit(100) deposit(50.5) withdraw(20)
acct addInterest
acct report

e := try(acct withdraw(1e6))
e catch(Exception,
    ("Error: " .. e error) println
)

# futures and coroutines
slow := block(n, wait(0.1); n * 2)
future := acct @deposit(0x10)
total := list(1, 2, 3) map(x, x * 2) reduce(+)
evens := list(1, 2, 3, 4) select(x, x % 2 == 0)
for(i, 1, 3, i println)
while(total > 0, total = total - 5)

Account squareBalance := method(balance ** 2)
Lobby hasSlot("acct") println
motd := """Welcome to the
"Io" bank"""
motd println
