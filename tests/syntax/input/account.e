note
	description: "Bank accounts with a transaction history."
	author: "Lexora project"
	date: "$Date: 2024-03-01 $"

class
	ACCOUNT

inherit
	ANY
		redefine
			out
		end

create
	make, make_with_owner

feature {NONE} -- Initialization

	make
			-- Create an empty account.
		do
			create history.make (10)
			balance := 0
		ensure
			empty: balance = 0
			no_history: history.is_empty
		end

	make_with_owner (a_owner: STRING)
			-- Create an account owned by `a_owner'.
		require
			owner_not_empty: not a_owner.is_empty
		do
			make
			owner := a_owner
		end

feature -- Access

	balance: INTEGER
			-- Current balance, in cents.

	owner: detachable STRING

	history: ARRAYED_LIST [INTEGER]
			-- Every deposit (positive) and withdrawal (negative).

	limit: INTEGER = 1_000_000
			-- TODO: make the limit depend on the owner

feature -- Element change

	deposit (amount: INTEGER)
			-- Add `amount' to the balance.
		require
			positive: amount > 0
			below_limit: balance + amount <= limit
		do
			balance := balance + amount
			history.extend (amount)
		ensure
			increased: balance = old balance + amount
		end

	withdraw (amount: INTEGER): BOOLEAN
			-- Take `amount' out if there is enough money.
		local
			new_balance: INTEGER
			i, n: INTEGER
		do
			new_balance := balance - amount
			if new_balance >= 0 and then amount > 0 then
				balance := new_balance
				history.extend (-amount)
				Result := True
			elseif amount = 0 then
				Result := True
			else
				Result := False
			end
		rescue
			Result := False
		end

	total_deposits: INTEGER
		do
			across history as h loop
				if h.item > 0 then
					Result := Result + h.item
				end
			end
		end

feature -- Output

	out: STRING
		do
			Result := "Account of " + (if attached owner as o then o else "nobody" end)
			Result.append ("%N%TBalance: " + balance.out + " %"cents%"")
			inspect history.count
			when 0 then
				Result.append (" (no transactions)")
			else
				Result.append ({STRING} " (" + history.count.out + ")")
			end
		end

	report: STRING
		once
			Result := "[
				A verbatim string,
				where %N is not an escape.
			]"
		end

	numbers: ARRAY [REAL_64]
		do
			Result := << 1.5, 2.5e3, 0x1F.to_real, 0c17.to_real, 0b1010.to_real, 'x'.code.to_real >>
		end

invariant
	balance_not_negative: balance >= 0
	history_exists: history /= Void

end
