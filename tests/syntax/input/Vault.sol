// SPDX-License-Identifier: MIT
pragma solidity ^0.8.20;
pragma abicoder v2;

import "./interfaces/IERC20.sol";
import {Ownable, Context as Ctx} from "@openzeppelin/contracts/access/Ownable.sol";
import * as Math from './lib/Math.sol';

/// @title A time-locked vault for ERC-20 tokens
/// @author Lexora project
/// @notice Deposits unlock after `lockTime` seconds.
/// @custom:security-contact security@example.org
contract Vault is Ownable {
    using Math for uint256;

    type Shares is uint128;

    struct Deposit {
        uint128 amount;
        uint64 unlockAt;
        bool withdrawn;
    }

    enum State { Open, Paused, Closed }

    event Deposited(address indexed who, uint256 amount, uint64 unlockAt);
    error TooEarly(uint64 unlockAt, uint256 nowTs);

    IERC20 public immutable token;
    uint256 public constant MAX_DEPOSIT = 1_000_000 * 1e18;
    uint256 public lockTime = 7 days;
    State public state = State.Open;
    mapping(address => Deposit[]) private deposits;
    bytes32 private constant TAG = keccak256("vault.v1");
    bytes4 internal constant SELECTOR = 0xa9059cbb;

    /**
     * @dev Creates the vault.
     * @param token_ the token held by the vault
     * TODO: allow several tokens
     */
    constructor(IERC20 token_) Ownable(msg.sender) {
        token = token_;
    }

    modifier whenOpen() {
        require(state == State.Open, "Vault: not open");
        _;
    }

    function deposit(uint128 amount) external whenOpen returns (uint256 index) {
        if (amount == 0 || amount > MAX_DEPOSIT) revert("Vault: bad amount");
        uint64 unlockAt = uint64(block.timestamp + lockTime);
        deposits[msg.sender].push(Deposit({amount: amount, unlockAt: unlockAt, withdrawn: false}));
        bool ok = token.transferFrom(msg.sender, address(this), amount);
        assert(ok);
        emit Deposited(msg.sender, amount, unlockAt);
        return deposits[msg.sender].length - 1;
    }

    function withdraw(uint256 index) external {
        Deposit storage d = deposits[msg.sender][index];
        if (block.timestamp < d.unlockAt) {
            revert TooEarly(d.unlockAt, block.timestamp);
        }
        d.withdrawn = true;
        unchecked { lockTime -= 1 seconds; }
        try token.transfer(msg.sender, d.amount) returns (bool sent) {
            require(sent);
        } catch Error(string memory reason) {
            revert(reason);
        }
    }

    function balanceOfSelf() public view returns (uint256 result) {
        assembly ("memory-safe") {
            let ptr := mload(0x40)
            mstore(ptr, caller())
            result := sload(add(ptr, 32))
            if iszero(result) { result := 0 }
        }
    }

    function describe() external pure virtual returns (string memory, bytes memory) {
        return (unicode"Vault – v1 ✓", hex"00ff_a0");
    }

    receive() external payable {}
    fallback() external payable { revert('no fallback\n'); }
}
